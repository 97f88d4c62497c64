#include "database/text_helpers.h"

#include <algorithm>

namespace tessel {

std::string txt_shorten_left(std::string_view text, int max_length)
{
    constexpr std::string_view ellipsis = "...";
    if (std::ssize(text) <= max_length)
        return std::string{text};
    const auto kept = std::max<std::ptrdiff_t>(max_length - std::ssize(ellipsis), 0);
    return std::string{ellipsis}.append(text.substr(text.size() - kept));
}

std::string txt_trim_left(std::string_view text)
{
    return std::string{text.substr(std::min(text.find_first_not_of(' '), text.size()))};
}

std::string txt_trim_right(std::string_view text)
{
    return std::string{text.substr(0, text.find_last_not_of(' ') + 1)};
}

} // namespace tessel
