/*
 * Finds the corner point of a track's side where a leg meets an arc. Each leg is moved sideways by
 * the offset, an arc becoming a circle and a straight leg a line. Two circles are reduced to a
 * circle and their common chord, so one routine handles both cases.
 */
#include "outputs/penplot/offset_curves.h"

namespace tessel::penplot {
namespace {

struct Circle {
    RealVector centre;
    double radius = 0;
};

struct Line {
    RealVector through;
    RealVector normal; // Of length 1.
};

Circle offset_circle(const Leg& arc, Point vertex, int offset)
{
    // The bend's sign decides whether the side runs inside or outside the arc: with a radius of
    // 100 and an offset of 10, a bend of 1 gives 90 and -1 gives 110.
    return {RealVector{arc.centre}, RealVector::between(vertex, arc.centre).length() - arc.bend * offset};
}

Line offset_line(const Leg& straight, Point vertex, int offset)
{
    const RealVector normal = straight.normal_at(vertex);
    return {RealVector{vertex} + normal * offset, normal};
}

/// The line through the points where two circles cross, if they do.
std::optional<Line> common_chord(const Circle& a, const Circle& b)
{
    const RealVector between = b.centre - a.centre;
    const double distance = between.length();
    // Circles with the same centre have no chord, and the divisions below would be by zero.
    if (distance == 0)
        return std::nullopt;
    // Distance from a's centre to the chord. Centres 100 apart with radii 80 and 60 give (10000 +
    // 6400 - 3600) / 200 = 64. Circles that do not meet still yield a line, which nearest_crossing
    // then finds to be out of reach.
    const double from_a = (distance * distance + a.radius * a.radius - b.radius * b.radius) / (2 * distance);
    return Line{a.centre + between * (from_a / distance), between / distance};
}

std::optional<Point> nearest_crossing(const Circle& circle, const Line& line, Point vertex)
{
    const double distance = (line.through - circle.centre).dot(line.normal);
    // The line misses the circle. This also keeps the square root below from a negative value, and
    // rejects a circle whose radius the offset has made negative.
    if (std::abs(distance) > circle.radius)
        return std::nullopt;
    const RealVector foot = circle.centre + line.normal * distance;
    const RealVector half_chord =
        line.normal.left() * std::sqrt(circle.radius * circle.radius - distance * distance);
    // The line crosses at equal distances on either side of the foot; the sign of the product
    // picks the side towards the vertex.
    return (half_chord.dot(RealVector{vertex} - foot) >= 0 ? foot + half_chord : foot - half_chord).rounded();
}

} // namespace

std::optional<Point> offset_curves_crossing(const Leg& in, const Leg& out, int offset)
{
    const Point vertex = in.to;
    // When the first leg is straight the second is taken to be an arc without a test, so callers
    // have to ensure that one of them is.
    const Circle circle = offset_circle(in.is_arc() ? in : out, vertex, offset);
    const Leg& other = in.is_arc() ? out : in;
    const auto line = other.is_arc() ? common_chord(circle, offset_circle(other, vertex, offset))
                                     : offset_line(other, vertex, offset);
    return line ? nearest_crossing(circle, *line, vertex) : std::nullopt;
}

} // namespace tessel::penplot
