#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <limits>

namespace tessel {
namespace {

constexpr std::string_view white_space = " \t\r\n\v\f";
constexpr int64_t largest = std::numeric_limits<int32_t>::max();

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// Takes one character off the front if it is among `wanted`.
bool take(std::string_view& text, std::string_view wanted)
{
    if (text.empty() || wanted.find(text.front()) == std::string_view::npos)
        return false;
    text.remove_prefix(1);
    return true;
}

int take_sign(std::string_view& text)
{
    if (take(text, "-"))
        return -1;
    take(text, "+");
    return 1;
}

std::string_view take_digits(std::string_view& text)
{
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    text.remove_prefix(digits.size());
    return digits;
}

int32_t saturated_value(std::string_view digits)
{
    int64_t value = 0;
    for (const char digit : digits)
        value = std::min(value * 10 + (digit - '0'), largest);
    return static_cast<int32_t>(value);
}

int32_t take_int(std::string_view& text)
{
    const int sign = take_sign(text);
    return sign * saturated_value(take_digits(text));
}

} // namespace

std::string strprintf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string text = vstrprintf(format, arguments);
    va_end(arguments);
    return text;
}

std::string vstrprintf(const char* format, va_list given)
{
    std::string text(64, '\0');
    for (;;) {
        va_list arguments;
        va_copy(arguments, given);
        const size_t length = std::max(std::vsnprintf(text.data(), text.size() + 1, format, arguments), 0);
        va_end(arguments);
        const bool fitted = length <= text.size();
        text.resize(length);
        if (fitted)
            return text;
    }
}

std::string to_upper(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), upper);
    return result;
}

std::string to_lower(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), lower);
    return result;
}

bool equal_ignoring_case(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, upper, upper);
}

std::string_view trimmed(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(white_space), text.size()));
    return text.substr(0, text.find_last_not_of(white_space) + 1);
}

std::vector<std::string_view> split_lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string_view> split_words(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> words;
    size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const size_t end = text.find_first_of(separators, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

std::string with_crlf(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        if (c == '\n' && !result.ends_with('\r'))
            result += '\r';
        result += c;
    }
    return result;
}

std::optional<int32_t> parse_int(std::string_view text)
{
    text = trimmed(text);
    if (take(text, "+") && text.starts_with('-'))
        return std::nullopt;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

int32_t leading_int(std::string_view text)
{
    text = trimmed(text);
    return take_int(text);
}

std::optional<int32_t> leading_decimal(std::string_view text, int decimals)
{
    constexpr int largest_exponent = 400;

    text = trimmed(text);
    const int sign = take_sign(text);
    std::string digits(take_digits(text));
    int whole_digits = static_cast<int>(digits.size()) + decimals;
    if (take(text, "."))
        digits += take_digits(text);
    if (digits.empty())
        return std::nullopt;
    if (take(text, "eE"))
        whole_digits += std::clamp(take_int(text), -largest_exponent, largest_exponent);
    digits.resize(std::max(whole_digits, 0), '0');
    return sign * saturated_value(digits);
}

} // namespace tessel
