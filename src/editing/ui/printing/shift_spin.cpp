/*
 * Shows a whole number of thou as inches with one decimal and turns typed text back into thou,
 * keeping the exact stored value while the shown text is unedited.
 */
#include "editing/ui/printing/shift_spin.h"

#include "platform/text.h"
#include "platform/ui/qt_text.h"

#include <QRegularExpressionValidator>

namespace tessel {
namespace {

constexpr int thou_decimals = 3;
constexpr int thou_per_inch = 1000;
constexpr int thou_per_step = 100;
constexpr int most_steps = 10000;

} // namespace

ShiftSpin::ShiftSpin(int thou)
{
    // The range must come first: a new QSpinBox stops at 99 and would clamp the shift.
    setRange(-most_steps * thou_per_step, most_steps * thou_per_step);
    setSingleStep(thou_per_step);
    setKeyboardTracking(false);
    setValue(thou);
}

QString ShiftSpin::textFromValue(int thou) const
{
    // The sign is written apart, since -300 / 1000 is 0 and would lose it; -1250 shows as -1.2,
    // cut off rather than rounded.
    return QString::asprintf("%s%-d.%01d", thou < 0 ? "-" : "", std::abs(thou) / thou_per_inch,
                             std::abs(thou) % thou_per_inch / thou_per_step);
}

int ShiftSpin::valueFromText(const QString& text) const
{
    // A stored shift may be finer than the field shows.
    if (text == textFromValue(value()))
        return value();
    return leading_decimal(from_qt(text), thou_decimals).value_or(value());
}

QValidator::State ShiftSpin::validate(QString& text, int& cursor) const
{
    return QRegularExpressionValidator{QRegularExpression{R"(-?(\d{1,4}(\.\d?)?|\.\d))"}}.validate(text,
                                                                                                   cursor);
}

} // namespace tessel
