// The shortest set of links that joins a set of points, measured along the axes: the shape of a rat's nest.
#pragma once

#include "geometry/point.h"

#include <functional>
#include <span>
#include <vector>

namespace tessel {

struct SpanPoint {
    Point at;
    bool moves = false; ///< Belongs to what is being dragged, and so is displaced by the tree's offset.
};

/// One link, as indexes into the points: `from` was in the tree before `to`.
struct SpanPair {
    int from = 0;
    int to = 0;

    friend bool operator==(const SpanPair&, const SpanPair&) = default;
};

/// Told the percentage done before each link is made.
using SpanProgress = std::function<void(int percent)>;

/// The n - 1 links of a minimum spanning tree grown from point 0, in the order made. Of equally short links
/// the one with the lowest `from`, then the lowest `to`, is taken.
std::vector<SpanPair> geo_spanning_tree(std::span<const SpanPoint> points, Point offset = {},
                                        const SpanProgress& progress = {});

/// The same, but the points flagged in `joined` (one flag for each point) count as one tree already, and the
/// others are hung onto it. With none flagged, the tree grows from point 0.
std::vector<SpanPair> geo_complete_tree(std::span<const SpanPoint> points, std::vector<bool> joined,
                                        Point offset = {}, const SpanProgress& progress = {});

} // namespace tessel
