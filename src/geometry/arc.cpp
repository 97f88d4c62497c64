/*
 * Turns two end points and a bulge into circles, angles and chains of points. `geo_arc_centre`
 * comes first: one chain steps round its circle at equal angles, the other halves the arc
 * recursively and measures each piece against that circle. The work is done in real numbers and
 * cut to whole thou at the end, so results can be off by a thou.
 */
#include "geometry/arc.h"

#include "geometry/distance.h"
#include "geometry/vector.h"

#include <cstdint>
#include <cstdlib>
#include <numbers>

namespace tessel {
namespace {

using std::numbers::pi;

constexpr int halving_levels = 5;
// The height of a quarter circle is its chord divided by 2 + 2√2: a chord of 1000 gives 207.
constexpr double chord_per_quarter_bulge = 4.828;
constexpr int straight_chord_ratio = 20;
// Far more than any arc on a board needs; keeps an absurd bulge from a damaged file from eating the memory.
constexpr int most_arc_steps = 1 << 17;

RealVector chord_middle(Point from, Point to)
{
    return (RealVector{from} + RealVector{to}) / 2;
}

/// The bulge of the piece of `circle` between two of its points.
int geo_half_bulge(Point from, Point to, const ArcCircle& circle)
{
    const double middle_to_centre =
        RealVector::between(chord_middle(from, to).truncated(), circle.centre).length();
    // Radius less the distance from centre to chord is the height for pieces up to half a circle,
    // which halves of an arc are. Rounding can push it below zero, hence the `max`.
    const int height = std::max(0, truncate_to_thou(std::abs(circle.radius) - middle_to_centre));
    return circle.radius < 0 ? -height : height;
}

/// Appends the start of every piece; the end of the last one is the caller's to add.
void geo_arc_halve(Point from, Point to, int bulge, const ArcCircle& circle, int depth,
                   std::vector<Point>& points)
{
    if (depth == 0 || (bulge >= -1 && bulge <= 1)) {
        points.push_back(from);
        return;
    }
    const Point top = geo_arc_midpoint(from, to, bulge);
    // Both halves are equally high, so one measurement serves for the two calls.
    const int half_bulge = geo_half_bulge(from, top, circle);
    geo_arc_halve(from, top, half_bulge, circle, depth - 1, points);
    geo_arc_halve(top, to, half_bulge, circle, depth - 1, points);
}

} // namespace

std::optional<ArcCircle> geo_arc_centre(Point from, Point to, int bulge)
{
    if (bulge == 0 || from == to)
        return std::nullopt;
    const RealVector chord = RealVector::between(from, to);
    const double chord_squared = chord.dot(chord);
    // From (0, 0) to (100, 0) with bulge 20, this is (125 + 20) / 2 = 72.5. The offset is then
    // 1.05 half chords, so the centre lies 52.5 to the right of the chord.
    const double radius = (chord_squared / (4.0 * bulge) + bulge) / 2;
    // How far the centre lies from the chord, in half chords.
    const double offset = std::sqrt(std::abs(4 * radius * radius / chord_squared - 1));
    const bool over_half_circle = std::abs(static_cast<double>(bulge)) > chord.length() / 2;
    // The centre lies opposite the bulge until the arc passes half a circle, then on the same
    // side.
    const double to_the_right = (radius >= 0) != over_half_circle ? offset : -offset;
    const RealVector centre = RealVector{from} + (chord - chord.left() * to_the_right) / 2;
    return ArcCircle{(centre + RealVector{0.5, 0.5}).truncated(), truncate_to_thou(std::round(radius))};
}

double geo_arc_sweep(Point from, Point to, Point centre, int bulge)
{
    const RealVector chord = RealVector::between(from, to);
    const RealVector middle_to_centre = RealVector{centre} - chord_middle(from, to);
    // A centre on the chord means half a circle, and the division below would fail at zero
    // distance.
    if (middle_to_centre.length() < 1)
        return bulge > 0 ? pi : -pi;
    const double half_chord = chord.length() / 2;
    if (half_chord < 1)
        return 0;
    const double smaller = 2 * std::atan(half_chord / middle_to_centre.length());
    // The arctangent gives the smaller of the two arcs on this chord; with the centre on the
    // bulge's side, the larger is meant.
    const bool centre_on_bulge_side = chord.cross(middle_to_centre) * bulge > 0;
    const double sweep = centre_on_bulge_side ? 2 * pi - smaller : smaller;
    return bulge < 0 ? -sweep : sweep;
}

int geo_whole_degrees(double radians)
{
    return static_cast<int>(radians * 180 / pi);
}

double geo_angle(double dx, double dy)
{
    if (dx == 0 && dy == 0)
        return 0;
    const double angle = std::atan2(dy, dx);
    // `atan2` gives negative angles below the x axis.
    return angle < 0 ? angle + 2 * pi : angle;
}

std::vector<Point> geo_arc_to_points(Point from, Point to, int bulge, int step)
{
    const auto circle = geo_arc_centre(from, to, bulge);
    if (!circle)
        return {};
    const RealVector start = RealVector::between(circle->centre, from);
    const double start_angle = geo_angle(start.x, start.y);
    const double sweep = geo_arc_sweep(from, to, circle->centre, bulge);
    // Sweep and radius share the bulge's sign, so their product is a positive arc length. Half a
    // circle of radius 50 with step 10 is 157 / 10, or 15 steps and 16 points.
    const int steps =
        std::clamp(truncate_to_thou(sweep * circle->radius / std::max(step, 1)), 1, most_arc_steps);

    std::vector<Point> points{from};
    for (int i = 1; i < steps; ++i) {
        // Subtracted because a positive sweep is clockwise, while angles count anticlockwise.
        const double angle = start_angle - sweep * i / steps;
        const RealVector spoke = RealVector{std::cos(angle), std::sin(angle)} * std::abs(circle->radius);
        points.push_back((RealVector{circle->centre} + spoke).truncated());
    }
    points.push_back(to);
    return points;
}

std::vector<Point> geo_arc_subdivide(Point from, Point to, int bulge)
{
    const auto circle = geo_arc_centre(from, to, bulge);
    // Unlike `geo_arc_to_points`, a straight segment still gives its two ends.
    if (!circle)
        return {from, to};
    std::vector<Point> points;
    geo_arc_halve(from, to, bulge, *circle, halving_levels, points);
    points.push_back(to);
    return points;
}

Point geo_arc_midpoint(Point from, Point to, int bulge)
{
    const RealVector chord = RealVector::between(from, to);
    // Avoids dividing by a zero length.
    if (chord.length() < 1)
        return chord_middle(from, to).truncated();
    return (chord_middle(from, to) + chord.left() * bulge / chord.length()).truncated();
}

int geo_quarter_bulge(Point from, Point to, Point towards)
{
    const RealVector chord = RealVector::between(from, to);
    const int height = truncate_to_thou(chord.length() / chord_per_quarter_bulge);
    return chord.cross(RealVector::between(from, towards)) >= 0 ? height : -height;
}

int geo_chord_offset(Point from, Point to, Point point)
{
    const int chord = geo_distance(from, to);
    if (chord == 0)
        return 0;
    // The cross product divided by the chord is the distance from its line, positive on the left.
    const int offset =
        truncate_to_thou(RealVector::between(from, to).cross(RealVector::between(from, point)) / chord);
    // The division is in whole numbers: on a chord of 1000, an offset of 47 gives 21 and becomes
    // 0, while 48 gives 20 and stays.
    return offset != 0 && std::abs(chord / offset) > straight_chord_ratio ? 0 : offset;
}

} // namespace tessel
