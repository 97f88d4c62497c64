// The geometry of the Window commands: framing a region, and placing the target that it goes to.
#pragma once

#include "geometry/point.h"

namespace tessel {

/// Where the region goes. The point of the region's lower left corner lands on `corner`, which after a
/// clockwise quarter turn is the upper left of `box`.
struct RegionTarget {
    Box box{};
    bool rotated = false;

    Point corner() const { return rotated ? Point{box.low.x, box.high.y} : box.low; }
    bool operator==(const RegionTarget&) const = default;
};

/// Where a point of `region` lands.
Point region_map_point(const Box& region, const RegionTarget& target, Point point);

/// The corner that stays where it is while the one nearest to `click` is dragged.
Point region_fixed_corner(const Box& region, Point click);

/// The target whose corner is as near to `click` as `limits` allow.
RegionTarget region_target_at(const Box& region, Point click, const Box& limits, bool rotated);

} // namespace tessel
