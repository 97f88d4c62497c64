// How large a position or a size in a job may be. The files neither take nor give more, so the rest of the
// program can add lengths in 32 bits. Both limits lie well beyond what can be drawn or typed.
#pragma once

#include <cstdint>

namespace tessel {

/// In thou, either side of zero: for coordinates, radii and bulges.
constexpr int32_t max_stored_coordinate = 1'000'000;
/// Likewise for drill, pad and track sizes, text heights, clearances and pitches.
constexpr int32_t max_stored_size = 100'000;

} // namespace tessel
