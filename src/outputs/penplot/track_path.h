// The line that the pen follows for a track: kept clear of holes, put on the paper, cut at sharp corners.
#pragma once

#include "geometry/vector.h"
#include "outputs/penplot/plotter.h"

namespace tessel::penplot {

enum class TrackEnd { first, last };

/// A vertex that repeats its neighbour gives no direction to work with.
Item without_repeated_points(const Item& track);

/// Pulls one end of a track back by `length` along its segment.
void trim_track_end(Item& track, TrackEnd end, int length);

/// A segment on the paper. Its ends differ.
struct Leg {
    Point from;
    Point to;
    int bend = 0; ///< 1 for a clockwise arc, -1 for an anticlockwise one, 0 when straight.
    Point centre{};
    double sweep = 0; ///< In radians, clockwise.

    bool is_arc() const { return bend != 0; }
    double chord() const { return RealVector::between(from, to).length(); }
    /// The unit vector to the right of the way of travel, at one of the ends.
    RealVector normal_at(Point end) const;
    Leg reversed() const { return {to, from, -bend, centre, -sweep}; }
};

/// Legs that are drawn in one go.
using Run = std::vector<Leg>;

/// The turn from one leg into the next, in whole degrees clockwise.
int turn_between(const Leg& in, const Leg& out);

/// The track's legs. It is cut wherever a mitre at `width` would reach past a straight leg.
std::vector<Run> track_runs(const Item& track, const PlotTransform& transform, int width);

} // namespace tessel::penplot
