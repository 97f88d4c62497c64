/*
 * Measures points, segments and boxes against each other, working in reals and returning whole
 * thou with the nearest points. `line_box_dist` first clips the segment to the box to find a
 * shared point; failing that, it compares both segment ends with the box and all box corners with
 * the segment.
 */
#include "geometry/distance.h"

#include "geometry/vector.h"

#include <optional>

namespace tessel {
namespace {

/// Narrows [enter, leave], a stretch of a segment in fractions of its length, to where one coordinate is in
/// range.
bool clip_to_range(double start, double change, double low, double high, double& enter, double& leave)
{
    // A segment parallel to this range's limits is in range along its whole length or nowhere;
    // dividing would fail.
    if (change == 0)
        return start >= low && start <= high;
    const double at_low = (low - start) / change;
    const double at_high = (high - start) / change;
    // A falling coordinate meets `high` first: from 10 with change -10, the range 2 to 4 gives 0.8
    // and 0.6, so the stretch is 0.6 to 0.8.
    enter = std::max(enter, std::min(at_low, at_high));
    leave = std::min(leave, std::max(at_low, at_high));
    return enter <= leave;
}

std::optional<Point> first_point_inside(Point from, Point to, const Box& box)
{
    const RealVector along = RealVector::between(from, to);
    double enter = 0;
    double leave = 1;
    // The second call narrows what the first one left, so both coordinates are in range at
    // `enter`.
    if (clip_to_range(from.x, along.x, box.low.x, box.high.x, enter, leave) &&
        clip_to_range(from.y, along.y, box.low.y, box.high.y, enter, leave))
        return (RealVector{from} + along * enter).rounded();
    return std::nullopt;
}

Approach point_box_dist(Point point, const Box& box)
{
    const Point nearest = geo_nearest_in_box(box, point);
    return {geo_distance(point, nearest), point, nearest};
}

} // namespace

std::array<Point, 4> geo_box_corners(const Box& box)
{
    return {box.low, {box.high.x, box.low.y}, box.high, {box.low.x, box.high.y}};
}

Point geo_nearest_in_box(const Box& box, Point point)
{
    return {std::clamp(point.x, box.low.x, box.high.x), std::clamp(point.y, box.low.y, box.high.y)};
}

int geo_distance(Point a, Point b)
{
    return truncate_to_thou(RealVector::between(a, b).length());
}

Approach geo_point_seg_dist(Point point, Point from, Point to)
{
    const RealVector along = RealVector::between(from, to);
    const RealVector to_point = RealVector::between(from, point);
    const double reach = along.dot(to_point);
    // Also catches a segment of no length, whose `reach` is 0, before the divisions below.
    if (reach <= 0)
        return {geo_distance(point, from), point, from};
    if (reach >= along.dot(along))
        return {geo_distance(point, to), point, to};
    const RealVector foot = RealVector{from} + along * reach / along.dot(along);
    // For (3, 4) against (0, 0) to (10, 0), the cross product 40 over length 10 gives 4. Rounding
    // the foot does not affect the distance.
    return {truncate_to_thou(std::abs(along.cross(to_point)) / along.length()), point, foot.rounded()};
}

Approach line_box_dist(Point from, Point to, Box box)
{
    box = Box::spanning(box.low, box.high);
    if (const auto shared = first_point_inside(from, to, box))
        return {0, *shared, *shared};

    // Two convex shapes that are apart come nearest at a corner of one of them.
    Approach nearest = point_box_dist(from, box);
    if (const Approach other_end = point_box_dist(to, box); other_end.distance < nearest.distance)
        nearest = other_end;
    for (const Point corner : geo_box_corners(box)) {
        const Approach approach = geo_point_seg_dist(corner, from, to);
        // The segment's point goes first and the corner second, the reverse of how
        // `geo_point_seg_dist` returned them.
        if (approach.distance < nearest.distance)
            nearest = {approach.distance, approach.second, corner};
    }
    return nearest;
}

} // namespace tessel
