// Taking one segment of a track to another layer, with the vias that keep it connected.
#pragma once

#include "layout/artwork/art_board.h"

namespace tessel {

/// Vias come where the segment leaves copper behind and go where nothing needs them any more; tracks that it
/// meets on the new layer take it in. A fill line, or a segment that ends anywhere on a surface pad,
/// stays as it is.
void art_swap_segment(ArtBoard& board, const PickHit& section, int target_layer);

} // namespace tessel
