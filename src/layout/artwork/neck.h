// Narrowing a stretch of a track, so that it passes between pads.
#pragma once

#include "layout/artwork/art_board.h"

namespace tessel {

struct Neck {
    Point centre{};
    int32_t length = 0; ///< 0 for the whole segment, which is also what a slanting one gets.
    int size_index = 0;
};

/// Only straight tracks can be necked; any other item stays as it is.
void art_neck_segment(ArtBoard& board, PickHit section, const Neck& neck);

} // namespace tessel
