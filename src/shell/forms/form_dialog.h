// The modal dialog, plain or tabbed, that holds a form. See form.h for an example.
#pragma once

#include "shell/forms/form.h"
#include "shell/forms/form_model.h"

#include <QDialog>

#include <functional>
#include <string>
#include <string_view>

class QDialogButtonBox;
class QMenu;
class QTabWidget;
class QVBoxLayout;

namespace tessel {

enum class DialogButtons {
    ok_cancel,
    ok_only, // Escape and the close box still cancel.
    close, // One "Close"; it, Escape and the close box all validate and store. Enter moves to the next field.
};

/// Opens over whichever window is in front. A field that is left with a bad value says so in the status line,
/// after its name unless its check words it as given; OK then refuses with a message box and goes to the
/// field. Cancel always works.
class FormDialog : public QDialog {
public:
    explicit FormDialog(std::string_view caption, DialogButtons buttons = DialogButtons::ok_cancel);
    ~FormDialog() override;

    /// The dialog's main area.
    Form form() { return form_; }

    /// Adds a tab.
    Form page(std::string_view title);

    /// Adds a menu to the dialog's own menu bar.
    QMenu* menu(std::string_view title);

    /// Adds a button beside OK. `action` must not throw.
    QPushButton* add_button(std::string_view text, std::function<void()> action);

    void set_ok_text(std::string_view text);
    void set_cancel_text(std::string_view text);
    QPushButton* ok_button() const { return ok_; }

    /// A rule over several fields' `value()`, asked before anything is stored: a text refuses.
    void check(std::function<std::string()> problem);

    /// Makes Enter move the focus on instead of pressing OK.
    void enter_moves_on() { enter_moves_on_ = true; }

    /// Shows a line of text above the buttons at once, also in the middle of a long run.
    void set_status(std::string_view text);

    /// While a run started from the dialog pumps events, the dialog must not be closed under it.
    void set_busy(bool busy);

    /// Validates every field and writes the variables, as OK does, but stays open. False after a refusal.
    bool commit();

    /// For `load()`, `refresh()` and `use_units()`.
    FormModel& fields() { return model_; }

    /// True when the dialog ended with its variables written.
    bool run();

    void accept() override;
    void reject() override;
    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void show_verdict(FormField& field, const std::string& problem);

    DialogButtons buttons_;
    FormModel model_;
    QVBoxLayout* layout_;
    Form form_;
    QLabel* status_;
    QDialogButtonBox* button_box_;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    const FormField* field_in_status_ = nullptr;
    std::function<std::string()> problem_;
    bool enter_moves_on_ = false;
    bool busy_ = false;
};

} // namespace tessel
