// Matching names against patterns in which '?' stands for one character and '*' for the whole rest of the
// name.
#pragma once

#include <string_view>

namespace tessel {

/// Case sensitive. Whatever follows a '*' in the pattern is ignored.
bool txt_match_wild(std::string_view name, std::string_view pattern);

} // namespace tessel
