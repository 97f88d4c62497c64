// Small operations on the names and paths that the job shows.
#pragma once

#include <string>
#include <string_view>

namespace tessel {

/// The text, or "..." and its end when it is longer than `max_length` characters.
std::string txt_shorten_left(std::string_view text, int max_length);

/// The text without leading, or trailing, spaces.
std::string txt_trim_left(std::string_view text);
std::string txt_trim_right(std::string_view text);

/// The text in capitals and without trailing spaces, as names are stored.
std::string vdu_upcase_trim(std::string_view text);

} // namespace tessel
