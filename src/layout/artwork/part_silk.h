// Taking a part's silk screen along with the part. Nothing links the two, so it is known by its looks.
#pragma once

#include "layout/artwork/art_board.h"

namespace tessel {

/// On every silk layer, moves each unedited copy of the part's outline and each text that reads as its
/// reference. `before` and `after` are the part on either side of the move.
void art_move_silk_for_part(ArtBoard& board, const OutlineRecord& outline, const PartRecord& before,
                            const PartRecord& after);

} // namespace tessel
