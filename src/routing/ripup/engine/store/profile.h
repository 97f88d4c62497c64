// The board's edge as the routing engine sees it: wide lines on all layers that keep copper at a distance.
#pragma once

#include "routing/ripup/engine/store/board.h"

namespace tessel::ripup {

struct SrProfileSegment {
    Point from;
    Point to;
    /// 0 for a straight line, else the height of the arc to the left of its chord.
    int32_t bulge = 0;
};

using SrProfile = std::vector<SrProfileSegment>;

/// Enters a profile that is not empty into the mapper and returns its extents. `margin` is what the edge
/// needs beyond the ordinary clearance. An outer layer that is switched off is covered whole.
Box sr_profile_box(SrBoard& board, const SrProfile& profile, int32_t margin);

} // namespace tessel::ripup
