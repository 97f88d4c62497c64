/*
 * Makes the pairs of functions through which a form field shows its value in a widget and reads it
 * back. They capture the widget's pointer and copies of the limits or options, so only the widget
 * has to outlive them. A reader returns either a value or a problem text, and changes nothing
 * itself. Spin boxes, check boxes, choices and radio buttons are shown with their signals blocked,
 * so that a value set by the program isn't taken for an edit by the user.
 */
#include "shell/forms/field_editors.h"

#include "database/units.h"
#include "platform/text.h"
#include "platform/ui/qt_text.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QValidator>

#include <algorithm>

namespace tessel::field_editors {
namespace {

/// Admits only what a stored text can hold.
class StoredTextValidator : public QValidator {
public:
    StoredTextValidator(QObject* parent, LetterCase letters) : QValidator(parent), letters_(letters) {}

    // The line edit drops input judged Invalid, so a character above U+00FF can't be typed. For
    // upper case the input is rewritten in place, and capitals appear as the user types.
    State validate(QString& input, int&) const override
    {
        constexpr char16_t last_latin1 = 0xFF;
        if (std::ranges::any_of(input, [](QChar c) { return c.unicode() > last_latin1; }))
            return Invalid;
        if (letters_ == LetterCase::upper)
            input = QString::fromLatin1(to_upper(from_qt(input)).c_str());
        return Acceptable;
    }

private:
    LetterCase letters_;
};

/// Setting the same text again would move the cursor.
void show_text(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text);
}

std::string length_text(int thou, bool metric)
{
    return std::string{trimmed(units_format(thou, metric))};
}

std::string range_problem(const LengthRules& rules, bool metric)
{
    // An open end is formatted as 0 merely to have some text; the message chosen below doesn't use
    // it. With both ends open nothing is out of range, and no message is asked for.
    const std::string min = length_text(rules.min == INT_MIN ? 0 : rules.min, metric);
    const std::string max = length_text(rules.max == INT_MAX ? 0 : rules.max, metric);
    if (rules.max == INT_MAX)
        return strprintf("Please enter a length of at least %s.", min.c_str());
    if (rules.min == INT_MIN)
        return strprintf("Please enter a length of at most %s.", max.c_str());
    return strprintf("Please enter a length between %s and %s.", min.c_str(), max.c_str());
}

/// Where `value` is among the options, or -1.
int place_of(int value, const std::vector<FormOption>& options)
{
    const auto found = std::ranges::find(options, value, &FormOption::value);
    return found == options.end() ? -1 : static_cast<int>(found - options.begin());
}

// A place of -1 gives `otherwise`, so an accepted value that isn't among the options, say 7 beside
// options 1 and 2, survives until the user picks one of them.
FieldReading<int> option_at(int place, const std::vector<FormOption>& options, int otherwise)
{
    return {place < 0 ? otherwise : options[static_cast<std::size_t>(place)].value};
}

} // namespace

SizedEdit::SizedEdit(int digits) : digits_(digits)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// For 6 digits the width is that of 8 zeros in the current font.
QSize SizedEdit::sizeHint() const
{
    constexpr int digits_for_frame = 2;
    return {fontMetrics().horizontalAdvance('0') * (digits_ + digits_for_frame),
            QLineEdit::sizeHint().height()};
}

FieldEditor<int> length(QLineEdit* edit, const LengthRules& rules, const std::shared_ptr<bool>& shown_metric)
{
    return {[=](int thou) {
                *shown_metric = rules.metric();
                show_text(edit, to_qt(length_text(thou, *shown_metric)));
            },
            [=](int accepted) -> FieldReading<int> {
                const int thou = units_parse_keep(from_qt(edit->text()), accepted, *shown_metric);
                // With a minimum of 10, an entry of 8 is clamped to 10. If the two read
                // differently on display the entry is refused, else the limit itself is returned.
                const int allowed = std::clamp(thou, rules.min, rules.max);
                // Millimetres are shown rounded, and a limit typed as it is shown must pass.
                if (thou != allowed &&
                    length_text(thou, *shown_metric) != length_text(allowed, *shown_metric))
                    return {.problem = range_problem(rules, *shown_metric)};
                return {allowed};
            }};
}

FieldEditor<int> integer(QLineEdit* edit, int min, int max)
{
    return {[=](int value) { show_text(edit, QString::number(value)); },
            [=](int) -> FieldReading<int> {
                bool is_number = false;
                const int value = edit->text().toInt(&is_number);
                // toInt also fails on an empty text and on a number too large for an int, so both
                // are refused here.
                if (is_number && value >= min && value <= max)
                    return {value};
                if (min == INT_MIN && max == INT_MAX)
                    return {.problem = "Please enter an integer."};
                return {.problem = strprintf("Please enter an integer between %d and %d.", min, max)};
            }};
}

FieldEditor<int> spin(QSpinBox* box)
{
    // QSpinBox cuts a value to its range: with 0 to 10, a stored 12 is shown as 10 and read back
    // as 10.
    return {[=](int value) {
                const QSignalBlocker quiet{box};
                if (box->value() != value)
                    box->setValue(value);
            },
            [=](int) { return FieldReading<int>{box->value()}; }};
}

FieldEditor<double> real(QLineEdit* edit, double min, double max, const char* format)
{
    return {[=](double value) { show_text(edit, QString::asprintf(format, value)); },
            [=](double accepted) -> FieldReading<double> {
                bool is_number = true;
                // An entry left as displayed returns the accepted value itself. With the format
                // "%.2f", 1.23456 is shown as 1.23 and would lose its other digits as soon as the
                // user left the field.
                const bool untouched = edit->text() == QString::asprintf(format, accepted);
                const double value =
                    untouched ? accepted : edit->text().replace(',', '.').toDouble(&is_number);
                if (is_number && value >= min && value <= max)
                    return {value};
                return {.problem = strprintf("Please enter a number between %g and %g.", min, max)};
            }};
}

FieldEditor<std::string> text(QLineEdit* edit, int max_length, LetterCase letters)
{
    edit->setMaxLength(max_length);
    edit->setValidator(new StoredTextValidator(edit, letters));
    return {[=](const std::string& value) { show_text(edit, to_qt(value)); },
            [=](const std::string&) { return FieldReading<std::string>{from_qt(edit->text())}; }};
}

// Unlike `text`, this sets no StoredTextValidator, so a path may hold characters beyond Latin-1.
FieldEditor<std::string> path(QLineEdit* edit)
{
    edit->setMaxLength(PATH_MAX);
    return {[=](const std::string& value) { show_text(edit, to_qt(value)); },
            [=](const std::string&) { return FieldReading<std::string>{path_from_qt(edit->text())}; }};
}

FieldEditor<bool> check(QCheckBox* box)
{
    return {[=](bool on) {
                const QSignalBlocker quiet{box};
                box->setChecked(on);
            },
            [=](bool) { return FieldReading<bool>{box->isChecked()}; }};
}

FieldEditor<int> choice(QComboBox* box, const std::vector<FormOption>& options)
{
    // The items go in before the field first shows its value: the first item added to an empty
    // combo box becomes the current one, and would replace the value shown.
    for (const FormOption& option : options)
        box->addItem(to_qt(option.text));
    return {[=](int value) {
                const QSignalBlocker quiet{box};
                box->setCurrentIndex(place_of(value, options));
            },
            [=](int accepted) { return option_at(box->currentIndex(), options, accepted); }};
}

FieldEditor<int> radios(QButtonGroup* buttons, const std::vector<FormOption>& options)
{
    return {[=](int value) {
                const QSignalBlocker quiet{buttons};
                const int chosen = place_of(value, options);
                buttons->setExclusive(false); // or the last button could never be cleared
                // Each button is set one way or the other, so a value that isn't among the options
                // leaves them all clear.
                for (QAbstractButton* button : buttons->buttons())
                    button->setChecked(buttons->id(button) == chosen);
                buttons->setExclusive(true);
            },
            [=](int accepted) { return option_at(buttons->checkedId(), options, accepted); }};
}

} // namespace tessel::field_editors
