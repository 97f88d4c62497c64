/*
 * Converts an arc given by centre, start and end direction into a two-point arc track with a
 * bulge, the height of the arc over its chord. The end is first moved onto the circle through the
 * start; radius, chord and the clockwise turn then give the bulge.
 */
#include "database/predecessor/older_arc.h"

#include "geometry/arc.h"

#include <cmath>
#include <numbers>

namespace tessel::predecessor {

namespace {

double length(Point vector)
{
    return std::hypot(vector.x, vector.y);
}

Point end_on_circle(const OlderArc& arc, double radius)
{
    const Point direction = arc.end - arc.centre;
    // At least 1, because as_arc_track has already refused an end equal to the centre.
    const double stored_distance = std::trunc(length(direction));
    return {static_cast<int32_t>(arc.centre.x + radius * direction.x / stored_distance),
            static_cast<int32_t>(arc.centre.y + radius * direction.y / stored_distance)};
}

/// `from` and `to` are measured from the centre.
bool is_longer_arc(Point from, Point to)
{
    if (from.x == to.x)
        return (from.y < 0) != (from.x < 0);
    const double turn = geo_angle(from.x, from.y) - geo_angle(to.x, to.y);
    return (turn < 0 ? turn + 2 * std::numbers::pi : turn) > std::numbers::pi;
}

double bulge_of(Point from, Point to, double radius)
{
    if (from.x == 0 && to.x == 0)
        return radius;
    const double half_chord = length(to - from) / 2;
    // Rounding the end to whole coordinates can make half the chord slightly longer than the
    // radius; without abs the root would then be NaN.
    const double centre_to_chord = std::sqrt(std::abs(radius * radius - half_chord * half_chord));
    // With radius 5, going from (3, 4) to (3, -4) has a half chord of 4 and a distance of 3, so
    // the bulge is 2; the way back gives 8.
    return is_longer_arc(from, to) ? radius + centre_to_chord : radius - centre_to_chord;
}

} // namespace

std::optional<Item> as_arc_track(const OlderArc& arc, int size_index)
{
    if (arc.start == arc.centre || arc.end == arc.centre || arc.start == arc.end)
        return std::nullopt;
    const double radius = length(arc.start - arc.centre);
    const Point end = end_on_circle(arc, radius);
    // About a centre of (0, 0), a start of (5, 0) and an end of (9, 0) differ as stored but
    // coincide once the end is on the circle.
    if (end == arc.start)
        return std::nullopt;
    const auto bulge = static_cast<int32_t>(bulge_of(arc.start - arc.centre, end - arc.centre, radius));
    return make_arc_track(size_index, {arc.start, end}, {bulge, 0});
}

} // namespace tessel::predecessor
