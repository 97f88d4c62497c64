// Gate and pin swaps. Each changes the wiring list and the swap list together or not at all, so that the
// schematic can always follow the board.
#pragma once

#include "layout/placement/gates.h"

namespace tessel::placement {

constexpr std::size_t max_swap_records = 3276;

/// These fail when the swap list is full. A swap of unconnected pins is no swap, one that undoes the last
/// takes that off the list, and one that touches a power net turns Show Power off.
Result<> lay_swap_gates(PlacementState& state, const Gate& source, const Gate& destination);
Result<> lay_swap_pins(PlacementState& state, int part, int pin_a, int pin_b);

} // namespace tessel::placement
