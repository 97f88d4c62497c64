// Moving a track's corner together with all that is joined to it there.
#pragma once

#include "layout/artwork/art_board.h"
#include "layout/artwork/art_picking.h"

namespace tessel {

/// The points that move with a picked vertex: those of its layer's tracks, a via there with the tracks of the
/// other layers, and heat reliefs and antipads. Empty when the vertex is no track's, or a pad holds it.
PickHits art_corner_points(const PickHit& corner);

/// False, and nothing moved, when a segment would be left with no length.
bool art_move_points(ArtBoard& board, const PickHits& points, Point to);

} // namespace tessel
