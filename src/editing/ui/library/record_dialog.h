// A dialog that gives a device or an outline its name.
#pragma once

#include "database/devices.h"
#include "database/outlines.h"
#include "platform/ui/message_box.h"
#include "shell/forms/form_dialog.h"

#include <optional>

namespace tessel {

constexpr int max_record_name_length = max_device_name_length;
static_assert(max_record_name_length == max_outline_name_length);

inline constexpr std::string_view empty_name_refusal = "Please enter a name";

struct NameRefusal {
    std::string text; ///< Its last line must make sense alone, for the status line.
    std::string caption = "Error";
    MessageIcon icon = MessageIcon::warning;
    /// No other name would do either: the old one comes back and can't be edited any more.
    bool locks = false;
};

/// When a refused name gets its message box.
enum class NameCheck {
    on_ok,
    /// Also as soon as the field is left for anything but Cancel.
    on_leaving,
};

/// Like any bad field, a refused name shows in the status line when it is left and in a box on OK.
class RecordDialog : public FormDialog {
public:
    using NameRule = std::function<std::optional<NameRefusal>(const std::string&)>;
    using FormDialog::FormDialog;

    void accept() override;

protected:
    /// `rule` sees the name in capitals and trimmed, and never an empty one.
    void add_name(std::string_view label, std::string& name, NameRule rule,
                  NameCheck when = NameCheck::on_ok);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<NameRefusal> refusal_of(const std::string& name) const;
    /// The refusal of what the name field holds; none once the field is locked.
    std::optional<NameRefusal> refusal_of_typed() const;
    /// Shows the box, then gives the field back for another try, or locks it with the old name.
    void refuse(const NameRefusal& refusal);
    bool leaves_for_another_try(const QEvent& event) const;

    Field<std::string>* name_ = nullptr;
    NameRule rule_;
    bool refusing_ = false;
    bool refusal_pending_ = false;
};

} // namespace tessel
