/*
 * Brings offsets and points into an orientation through one shared routine, which works in 64 bits
 * and narrows only the final sum.
 */
#include "geometry/orientation.h"

#include <cstdint>
#include <utility>

namespace tessel {
namespace {

// Wide arithmetic, because a damaged file can hold any coordinate.
Point place(Point origin, std::int64_t dx, std::int64_t dy, Orientation orientation)
{
    if (orientation_mirrored(orientation))
        dx = -dx;
    // One clockwise turn takes (dx, dy) to (dy, -dx). Orientation 5 mirrors (10, 0) to (-10, 0),
    // then turns it to (0, 10).
    for (int turn = 0; turn < orientation_turns(orientation); ++turn)
        dx = std::exchange(dy, -dx);
    return {static_cast<std::int32_t>(origin.x + dx), static_cast<std::int32_t>(origin.y + dy)};
}

} // namespace

Point geo_orient_offset(Point origin, Point offset, Orientation orientation)
{
    return place(origin, offset.x, offset.y, orientation);
}

Point geo_orient_point(Point point, Point centre, Orientation orientation)
{
    return place(centre, std::int64_t{point.x} - centre.x, std::int64_t{point.y} - centre.y, orientation);
}

} // namespace tessel
