// Stepping the current part through the unplaced ones. The parts list is taken as a ring, and the current
// part stays where it is when there is nowhere to go.
#pragma once

#include "layout/placement/state.h"

namespace tessel::placement {

void lay_next_unplaced(PlacementState& state);
void lay_prev_unplaced(PlacementState& state);

/// To the first part of the next, or the previous, run of unplaced parts that share a prefix.
void lay_next_prefix_group(PlacementState& state);
void lay_prev_prefix_group(PlacementState& state);

} // namespace tessel::placement
