// What the clearance check learnt about the copper: which pieces are connected, and where they meet.
// The job keeps it in memory only, for the connectivity checker and the digitiser's Remaining Nets.
#pragma once

#include "geometry/point.h"

#include <vector>

namespace tessel {

/// A pad position on layer 0 (drilled), 1 or 2.
struct TracePad {
    Point at;
    int layer = 0;

    friend auto operator<=>(const TracePad&, const TracePad&) = default;
};

/// One member of a group: a pad, a via, a track, a text, a copper fill item or a power plane.
struct TraceFeature {
    bool is_pad = false; ///< A pad that could be a pin: not a via, and not on an inner layer.
    TracePad pad;        ///< Meaningful only then.
};

struct TraceContact {
    int end1 = 0; ///< Indexes into the group's features.
    int end2 = 0;
    Point at;
    bool exact = false; ///< Drawn to meet: a track end on a pad's centre or another track's end, or a plane.
};

/// Copper that is all connected.
struct TraceGroup {
    std::vector<TraceFeature> features;
    std::vector<TraceContact> contacts;

    /// The pads in feature order, each position once.
    std::vector<TracePad> pads() const;
};

struct TraceData {
    std::vector<TraceGroup> groups;
};

} // namespace tessel
