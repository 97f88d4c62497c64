// Putting parts on the board, turning them and taking them off, singly or by the window.
#pragma once

#include "editing/region.h"
#include "layout/placement/state.h"

#include <optional>

namespace tessel::placement {

/// The part whose datum is nearest, if it is near enough and placed.
std::optional<int> lay_pick_placed_part(PlacementState& state, Point at);

/// A quarter turn clockwise, on the same side of the board.
Orientation lay_turned(Orientation orientation);

/// Places the current part, and makes the next unplaced one current.
void lay_place_current(PlacementState& state, Point at, Orientation orientation);

/// Turns Show Power off. The part becomes current if it is the only unplaced one.
void lay_unplace(PlacementState& state, int part);

/// These work on the placed parts whose datum lies in the region, and spare the fixed ones.
void lay_window_move(PlacementState& state, const Box& region, const RegionTarget& target);
void lay_window_remove(PlacementState& state, const Box& region);

} // namespace tessel::placement
