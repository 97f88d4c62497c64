// Moving, turning and mirroring whole items. For a block, pass `items(block)`.
#pragma once

#include "database/item.h"
#include "geometry/orientation.h"

#include <span>

namespace tessel {

/// Moves every coordinate, those of all four placements of a part label included.
void geo_move_item(Item& item, Point by);
void geo_move_items(std::span<Item> list, Point by);

/// Mirrors and turns about `centre`. A text gains the quarter turns but is not mirrored. A part label has a
/// placement for each turn, so it stays where it is unless mirrored (`geo_orient_label`).
void geo_orient_item(Item& item, Point centre, Orientation orientation);
void geo_orient_items(std::span<Item> list, Point centre, Orientation orientation);

/// Selects the label's placement for these quarter turns and moves it to the other end of its own box, from
/// where mirrored text covers the same place.
void geo_orient_label(Item& label, Orientation orientation);

/// Sets every negative coordinate to 0. True when there was one; the user should then be warned.
bool geo_clamp_negative(std::span<ItemList, layer_count> layers);

} // namespace tessel
