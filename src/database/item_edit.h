// Edits of item lists that every editor shares. Item, point and line indexes count from 0.
#pragma once

#include "database/item.h"

namespace tessel {

void item_delete(ItemList& list, int item);

/// Removes one line of a copper fill, and the item with its last line; any other kind goes whole.
/// True when the item went.
bool item_fill_delete_line(ItemList& list, int item, int line);

/// Circles, texts, part labels and copper fill have no point that can go on its own.
bool item_has_removable_points(const Item& item);

/// Removes one point of a pad or track item, and the item with its last point. Tracks keep their
/// last two points. True when the item went.
bool item_remove_vertex(ItemList& list, int item, int point);

/// False for copper fill and for items that are nearly full.
bool item_takes_vertex(const Item& item);

/// The bulge that both halves of an arc segment get when a point is inserted after `point`.
int32_t item_split_bulge(const Item& item, int point);

/// Inserts `at` after `point`, splitting an arc segment into two arcs.
void item_split_segment(Item& item, int point, Point at);

/// Whether `at` lies on a neighbour of `point` or, when inserting after it, on either end of the
/// segment that would be split.
bool item_vertex_coincides(const Item& item, int point, Point at, bool inserting);

/// Turns the corner at the second or the last but one point of a track into a 45-degree or a
/// right-angle corner. Other items and points are left alone.
void item_fix_corner45(Item& item, int point);

/// After `point` of a track or arc track has moved, straightens the segments beside it to 45 degrees
/// where they are nearly so.
void item_fix_45_neighbours(Item& item, int point);

/// Removes the rout path from a copy of the board profile.
void item_delete_index2(ItemList& profile);

} // namespace tessel
