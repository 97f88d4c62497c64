// What dragging a vertex or bending a section does to an item.
#pragma once

#include "database/item.h"

namespace tessel {

/// A track becomes an arc track of straight segments; any other kind is left alone.
void geo_track_to_arc(Item& item);

/// An arc track whose segments are all straight becomes a track; any other item is left alone.
void geo_arc_to_track(Item& item);

/// Gives the segment that starts at `point` a bulge, changing between track and arc track as needed.
void item_bend_segment(Item& item, int point, int32_t bulge);

/// Moves a pad, a text, a label in its current orientation, a whole circle by its centre, a circle's rim or
/// a point of a track or fill line. With `auto_45` a track's neighbouring segments are straightened. False,
/// and nothing changed, when a segment or a radius would have no length.
bool item_move_point(Item& item, int point, Point to, bool auto_45);

} // namespace tessel
