// Formatting, comparing and parsing byte strings. Nothing here follows the user's locale.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessel {

/// printf into a string of any length.
[[gnu::format(printf, 1, 2)]] std::string strprintf(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string vstrprintf(const char* format, va_list arguments);

std::string to_upper(std::string_view text);
std::string to_lower(std::string_view text);
bool equal_ignoring_case(std::string_view a, std::string_view b);

/// The text without the white space at its ends.
std::string_view trimmed(std::string_view text);

/// The lines of a text, ended by LF or CR LF; the last needs no ending. The views point into `text`.
std::vector<std::string_view> split_lines(std::string_view text);

/// The runs of characters between separators. The views point into `text`.
std::vector<std::string_view> split_words(std::string_view text, std::string_view separators = " \t");

/// The text with every bare LF turned into CR LF, as the manufacturing files have it.
std::string with_crlf(std::string_view text);

/// The whole text, less surrounding white space, as a decimal integer.
std::optional<int32_t> parse_int(std::string_view text);

/// The integer with which the text begins, 0 when there is none; it saturates instead of overflowing.
int32_t leading_int(std::string_view text);

/// The decimal number with which the text begins, times ten to the `decimals`, cut towards zero.
/// Digits are shifted rather than multiplied, so "1.001" with 3 decimals is exactly 1001.
/// An exponent is accepted and the result saturates. Nothing when there is no number.
std::optional<int32_t> leading_decimal(std::string_view text, int decimals);

} // namespace tessel
