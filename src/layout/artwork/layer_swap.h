// Taking one segment of a track to another layer, with the vias that keep it connected.
#pragma once

#include "layout/artwork/art_board.h"

namespace tessel {

enum class SwapResult {
    swapped,
    left_alone,      ///< A fill line, a segment of no length or one held by a surface pad.
    via_would_short, ///< The via that it needs would touch copper of another net; nothing changed.
};

/// Vias come where the segment leaves copper behind and go where nothing needs them any more; tracks that it
/// meets on the new layer take it in. Only tracks and vias with a point exactly at an end of the segment
/// count, so that swapping it back gives the board that was there; a pad counts wherever the end lies on it.
/// A fill line, a segment that ends anywhere on a surface pad of either layer, or one that would need a via
/// over copper of another net, stays as it is.
SwapResult art_swap_segment(ArtBoard& board, const PickHit& section, int target_layer);

} // namespace tessel
