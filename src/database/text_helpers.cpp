/*
 * Shortens, trims and capitalises text, returning new strings.
 */
#include "database/text_helpers.h"

#include "platform/text.h"

#include <algorithm>

namespace tessel {

std::string txt_shorten_left(std::string_view text, int max_length)
{
    constexpr std::string_view ellipsis = "...";
    if (std::ssize(text) <= max_length)
        return std::string{text};
    // For 8 characters, "C:\jobs\amp.job" keeps 5 and gives "...p.job". A limit below 3 still
    // gives the whole "...".
    const auto kept = std::max<std::ptrdiff_t>(max_length - std::ssize(ellipsis), 0);
    return std::string{ellipsis}.append(text.substr(text.size() - kept));
}

std::string txt_trim_left(std::string_view text)
{
    return std::string{text.substr(std::min(text.find_first_not_of(' '), text.size()))};
}

std::string txt_trim_right(std::string_view text)
{
    // For blank or empty text `npos + 1` wraps to 0, which gives an empty string.
    return std::string{text.substr(0, text.find_last_not_of(' ') + 1)};
}

std::string vdu_upcase_trim(std::string_view text)
{
    return to_upper(txt_trim_right(text));
}

} // namespace tessel
