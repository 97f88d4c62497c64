// Distances between points, segments and boxes, in whole thou truncated toward zero.
#pragma once

#include "geometry/point.h"

#include <array>

namespace tessel {

/// How near two shapes come, and where: `first` lies on the shape named first, `second` on the other.
struct Approach {
    int distance = 0;
    Point first;
    Point second;
};

/// Anticlockwise from the lower left.
std::array<Point, 4> geo_box_corners(const Box& box);

/// `point` itself when it is inside the box, else the nearest point of the box's edge.
Point geo_nearest_in_box(const Box& box, Point point);

/// The straight distance between two points.
int geo_distance(Point a, Point b);

/// From `point` to the nearest point of the segment.
Approach geo_point_seg_dist(Point point, Point from, Point to);

/// From the segment to a solid box, whose corners may come in any order. When they touch or overlap, the
/// distance is 0 and both points are one that they share.
Approach line_box_dist(Point from, Point to, Box box);

} // namespace tessel
