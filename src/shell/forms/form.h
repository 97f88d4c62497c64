// Lays out labelled fields that are bound to variables; dialogs and control bars are written with it.
//
//     FormDialog dialog{"Fill Setup"};
//     Form grid = dialog.form().group("Grid");
//     grid.spin("Fill Layer", settings.layer, 0, 15);
//     auto& snap = grid.check("Snap", settings.snap);
//     grid.length("Pitch", settings.pitch).check(must_be_positive).enabled_when([&] { return snap.value();
//     }); return dialog.run(); // the variables are written on OK only
//
// Labels are Qt's: "&&" shows an ampersand. A label is also its field's accessible name.
#pragma once

#include "shell/forms/field.h"
#include "shell/forms/file_chooser.h"

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QPushButton;
class QWidget;

namespace tessel {

class FormCells;
class FormList;

enum class LetterCase { as_typed, upper };

enum class SpinEnds { stop, wrap };

struct LengthRules {
    int min = INT_MIN; // In thou; a value outside the range is refused.
    int max = INT_MAX;
    std::function<bool()> metric{}; // The field's own units; the form's when not given.
};

/// One entry of a choice or radio group whose values are not simply 0, 1, 2...
struct FormOption {
    int value;
    std::string text;
};

/// A handle to one area of a dialog or panel, cheap to copy. Things are added in reading order, which is also
/// the tab order. An area is a column of "label, field" rows unless it was made as something else.
class Form {
public:
    Form(FormModel& model, QWidget* area);

    /// A titled box of rows.
    Form group(std::string_view title);

    /// Rows without a box, such as one side of an `across()`.
    Form column();

    /// Whatever is added stands side by side: groups, columns, or labelled fields in a line.
    Form across();

    /// Like `across()`, but starting a new line after `per_line` things.
    Form grid(int per_line);

    /// One cell per thing under the headings, filled line by line. Labels aren't shown, but still name the
    /// fields.
    Form table(const std::vector<std::string>& headings);

    /// A length in thou, shown and typed in the form's units. Text left as it was shown keeps the exact
    /// value.
    Field<int>& length(std::string_view label, Binding<int> value, LengthRules rules = {});

    /// A typed whole number; anything outside the range is refused with a message.
    Field<int>& integer(std::string_view label, Binding<int> value, int min = INT_MIN, int max = INT_MAX);

    /// A whole number with arrows.
    Field<int>& spin(std::string_view label, Binding<int> value, int min, int max,
                     SpinEnds ends = SpinEnds::stop);

    /// A real number, shown with the printf `format`. Text left as it was shown keeps the exact value.
    Field<double>& real(std::string_view label, Binding<double> value, double min, double max,
                        const char* format = "%g");

    /// A line of Latin-1 text.
    Field<std::string>& text(std::string_view label, Binding<std::string> value, int max_length,
                             LetterCase letters = LetterCase::as_typed);

    /// A line of Latin-1 text that can also be picked from a drop-down list.
    Field<std::string>& suggested_text(std::string_view label, Binding<std::string> value,
                                       const std::vector<std::string>& suggestions, int max_length,
                                       LetterCase letters = LetterCase::as_typed);

    /// A path (UTF-8) with a Browse button, which remembers its folder under `folder_key` if there is one.
    Field<std::string>& path(std::string_view label, Binding<std::string> value, PathKind kind,
                             std::vector<FileFilter> filters = {}, std::string folder_key = {});

    Field<bool>& check(std::string_view label, Binding<bool> value);

    /// A drop-down list whose texts stand for `first`, `first` + 1...
    Field<int>& choice(std::string_view label, Binding<int> value, const std::vector<std::string>& texts,
                       int first = 0);

    /// A drop-down list. A value that no option has shows no selection and is kept.
    Field<int>& choice_of(std::string_view label, Binding<int> value, const std::vector<FormOption>& options);

    /// Radio buttons that stand for `first`, `first` + 1..., in a box when there is a title.
    Field<int>& radios(std::string_view title, Binding<int> value, const std::vector<std::string>& texts,
                       int first = 0);
    Field<int>& radios_of(std::string_view title, Binding<int> value, const std::vector<FormOption>& options);

    /// `action` sees the fields' latest values and must not throw.
    QPushButton* button(std::string_view text, std::function<void()> action);

    /// Fixed text, or a line that the owner keeps up to date.
    QLabel* note(std::string_view text);

    /// A labelled value that can't be edited.
    QLabel* readout(std::string_view label, std::string_view text = {});

    /// A list of lines, named but not labelled by `name`, which takes the spare height.
    FormList& list(std::string_view name, const std::vector<std::string>& headings = {});

    /// Any other widget, with a label unless that is empty. The form takes it over.
    void add(std::string_view label, QWidget* widget);

    /// Leaves one cell of a table or grid empty.
    void skip();

    /// Greys the whole area while `condition` fails; it is asked again after every change in the form.
    Form enabled_when(std::function<bool()> condition);

    QWidget* widget() const;

private:
    Form(FormModel& model, std::shared_ptr<FormCells> cells);

    Form nested(std::shared_ptr<FormCells> cells);

    template <typename T>
    Field<T>& bind(QWidget* widget, QLabel* label, Binding<T> value, FieldEditor<T> editor);

    FormModel* model_;
    std::shared_ptr<FormCells> cells_;
};

} // namespace tessel
