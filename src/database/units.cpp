/*
 * Converts between stored thou and the text of a length, in inches or millimetres. Formatting
 * works on the magnitude and puts the sign in last, and parsing takes characters off the front of
 * a view. Millimetre text is coarser than thou, so an edit must go through `units_parse_keep` to
 * leave an untouched value as it was.
 */
#include "database/units.h"

#include "platform/text.h"

#include <cstdlib>

namespace tessel {

namespace {

constexpr int thou_per_inch = 1000;
constexpr int hundredths_mm_per_inch = 2540;
constexpr int shown_step_microns = 50;

std::string inch_text(long long thou)
{
    return strprintf("%3lld.%03lld", thou / thou_per_inch, thou % thou_per_inch);
}

std::string millimetre_text(long long thou)
{
    // 7 thou are 177 micrometres, which round to 4 steps of 50 and show as 0,20.
    const long long microns = thou * hundredths_mm_per_inch / 100;
    const long long steps = (microns + shown_step_microns / 2) / shown_step_microns;
    const long long hundredths = steps * shown_step_microns / 10;
    return strprintf("%4lld,%02lld", hundredths / 100, hundredths % 100);
}

bool take_one_of(std::string_view& text, std::string_view characters)
{
    if (text.empty() || characters.find(text.front()) == characters.npos)
        return false;
    text.remove_prefix(1);
    return true;
}

/// The next digit, which is taken off the text, or -1.
int take_digit(std::string_view& text)
{
    const std::string_view before = text;
    return take_one_of(text, "0123456789") ? before.front() - '0' : -1;
}

/// The number that leads the text, in units of its last decimal place.
int fixed_point(std::string_view text, int whole_digits, std::string_view points, int decimals)
{
    int value = 0;
    for (int digit = 0; whole_digits-- > 0 && (digit = take_digit(text)) >= 0;)
        value = value * 10 + digit;
    // Without a point the rest is dropped and the decimals become zeros: with two whole digits,
    // "123.4" stops at the 3 and reads as 12.000.
    if (!take_one_of(text, points))
        text = {};
    while (decimals-- > 0)
        value = value * 10 + std::max(take_digit(text), 0);
    return value;
}

} // namespace

std::string units_format(int32_t thou, bool metric)
{
    const long long magnitude = std::llabs(thou);
    std::string text = metric ? millimetre_text(magnitude) : inch_text(magnitude);
    if (thou >= 0)
        return text;
    // The minus takes the place of the last padding space, which keeps the width: "  1.500"
    // becomes " -1.500".
    const size_t last_space = text.rfind(' ');
    return last_space == text.npos ? '-' + text : text.replace(last_space, 1, "-");
}

int32_t units_parse(std::string_view text, bool metric)
{
    while (take_one_of(text, " ")) {
    }
    const int sign = text.starts_with('-') ? -1 : 1;
    take_one_of(text, "+-");
    if (!metric)
        return sign * fixed_point(text, 2, ".", 3);
    const int hundredths = fixed_point(text, 3, ".,", 2);
    // Adding half the divisor rounds to the nearest thou: 0,20 is 20 hundredths, and 21270 / 2540
    // gives 8.
    return sign * ((hundredths * thou_per_inch + hundredths_mm_per_inch / 2) / hundredths_mm_per_inch);
}

int32_t units_parse_keep(std::string_view text, int32_t old_value, bool metric)
{
    const int32_t typed = units_parse(text, metric);
    // 7 thou show as 0,20, which reads back as 8. Comparing with the old value's own round trip
    // returns 7 instead.
    return typed == units_parse(units_format(old_value, metric), metric) ? old_value : typed;
}

} // namespace tessel
