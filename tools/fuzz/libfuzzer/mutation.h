// Changes an input in ways that get past the readers' first checks more often than blind ones do.
#pragma once

#include <string>

namespace tessel::fuzz {

/// Mostly libFuzzer's own mutation, but also numbers at the edges of what may be stored. In a design file
/// one block is changed, whatever its size, and its length is kept true.
std::string mutated(std::string bytes, unsigned seed);

} // namespace tessel::fuzz
