// What the Window commands do to all that lies inside a region. They need a redraw afterwards.
#pragma once

#include "editing/region.h"
#include "layout/artwork/art_board.h"

#include <bitset>

namespace tessel {

/// The layers that the Window commands touch. The parts go with the drilled layer.
using WindowLayerRules = std::bitset<layer_count>;

struct ArtWindow {
    Box region{};
    WindowLayerRules layers{};
};

/// Whether all of the item's points lie inside, or for a text its whole box.
bool art_item_in_region(const Item& item, const Box& region);

/// Moves, and for a rotated target turns, the parts, items and ends of connections. Tracks that cross the
/// edge are stretched. False, and nothing changed, when a fixed part would move.
bool art_window_transform(ArtBoard& board, const ArtWindow& window, const RegionTarget& target);

/// These take whole items only, and neither parts nor connections. Copies belong to no net.
void art_window_copy(ArtBoard& board, const ArtWindow& window, Point by);
void art_window_delete(ArtBoard& board, const ArtWindow& window);

} // namespace tessel
