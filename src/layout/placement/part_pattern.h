// The patterns, such as IC3*, by which parts are fixed and unfixed.
#pragma once

#include "database/part_ref.h"

#include <optional>

namespace tessel::placement {

/// The pattern with its prefix spelt as in the table; nothing when it doesn't begin with a known one.
std::optional<std::string> lay_normalise_pattern(const PartPrefixTable& prefixes, std::string_view text);

/// A star runs to the first occurrence of the character after it and never looks further, so IC*5 matches
/// IC15 but not IC155.
bool lay_match_pattern(std::string_view reference, std::string_view pattern);

} // namespace tessel::placement
