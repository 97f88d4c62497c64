/*
 * Does the integer arithmetic for choosing, mapping and placing a region, keeping no state between
 * calls.
 */
#include "editing/region.h"

#include <cstdlib>

namespace tessel {

Point region_map_point(const Box& region, const RegionTarget& target, Point point)
{
    const Point offset = point - region.low;
    // A clockwise quarter turn sends offset (30, 10) to (10, -30).
    return target.corner() + (target.rotated ? Point{offset.y, -offset.x} : offset);
}

Point region_fixed_corner(const Box& region, Point click)
{
    // Both tests are strict, so a click halfway keeps the left or top edge fixed.
    const bool takes_left = std::abs(region.low.x - click.x) < std::abs(region.high.x - click.x);
    const bool takes_top = std::abs(region.high.y - click.y) < std::abs(region.low.y - click.y);
    return {takes_left ? region.high.x : region.low.x, takes_top ? region.low.y : region.high.y};
}

RegionTarget region_target_at(const Box& region, Point click, const Box& limits, bool rotated)
{
    const Point size =
        rotated ? Point{region.height(), region.width()} : Point{region.width(), region.height()};
    // Where the target is larger than the limits, the edge opposite its corner is the one that keeps to them.
    const int left = std::min(std::max(click.x, limits.low.x), limits.high.x - size.x);
    // Rotated, the click sets the top edge: with limits 0 to 100, height 30 and a click at 20, 20
    // - 30 = -10 is raised to 0.
    const int bottom = rotated ? std::max(std::min(click.y, limits.high.y) - size.y, limits.low.y)
                               : std::min(std::max(click.y, limits.low.y), limits.high.y - size.y);
    return {{{left, bottom}, Point{left, bottom} + size}, rotated};
}

} // namespace tessel
