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

/// The points of the chords, about 100 thou of arc each, that stand for a segment: its two ends when it is
/// straight. An arc's points are worked out from its centre, so its ends may lie a thou off the given ones.
std::vector<Point> sr_arc_chords(const SrProfileSegment& segment);

/// Enters a profile that is not empty into the mapper and returns its extents. `margin` is what the edge
/// needs beyond the ordinary clearance. An outer layer that is switched off is covered whole.
Box sr_profile_box(SrBoard& board, const SrProfile& profile, int32_t margin);

} // namespace tessel::ripup
