// The three shapes that the mapper knows, and whether two of them come too close.
#pragma once

#include "geometry/point.h"

#include <cstdint>

namespace tessel::ripup {

struct Shape {
    enum class Kind { box, round, line };

    Box box;
    Kind kind = Kind::box;
    /// A line's ends; `from` is also a round shape's centre.
    Point from;
    Point to;
    int32_t width = 0;

    static Shape of_box(const Box& box) { return {box, Kind::box, {}, {}, 0}; }

    static Shape of_round(Point centre, int32_t radius)
    {
        return {Box{centre, centre}.grown(radius), Kind::round, centre, centre, 2 * radius};
    }

    /// How far a line's box reaches beyond its ends: half the width, made even.
    static constexpr int32_t reach_of_line(int32_t width) { return width / 2 + width / 2 % 2; }

    /// A horizontal or vertical segment becomes its box.
    static Shape of_line(Point from, Point to, int32_t width)
    {
        return of_line(from, to, width, reach_of_line(width));
    }
    /// As above, with the reach of the width found once for the many lines of a width.
    static Shape of_line(Point from, Point to, int32_t width, int32_t half)
    {
        const bool upright = from.x == to.x || from.y == to.y;
        return {Box::spanning(from, to).grown(half), upright ? Kind::box : Kind::line, from, to, width};
    }
};

/// The nearest whole number, half way rounded away from zero, as `std::lround` gives it, but without a call
/// into the library: a slanting line's clash test asks for four of them.
constexpr int32_t nearest_whole(double value)
{
    // The whole part is the value cut towards zero, and what is left of the value is exact.
    const auto whole = static_cast<int64_t>(value);
    const double fraction = value - static_cast<double>(whole);
    return static_cast<int32_t>(whole + (fraction >= 0.5) - (fraction <= -0.5));
}

/// The empty space between two boxes along each axis.
constexpr Point separation(const Box& a, const Box& b)
{
    return {std::max({0, a.low.x - b.high.x, b.low.x - a.high.x}),
            std::max({0, a.low.y - b.high.y, b.low.y - a.high.y})};
}

/// Whether the vector's length, rounded to whole thou, is below the limit.
constexpr bool shorter_than(Point vector, int32_t limit)
{
    const int64_t square = int64_t{vector.x} * vector.x + int64_t{vector.y} * vector.y;
    return limit > 0 && square <= int64_t{limit} * (limit - 1);
}

constexpr bool boxes_clash(const Box& a, const Box& b, int32_t reach)
{
    const Point apart = separation(a, b);
    return apart.x == 0 || apart.y == 0 || shorter_than(apart, reach);
}

/// For shapes whose boxes are already known to lie within the clearance of each other. The answer errs only
/// towards "yes": where the exact test would be slow, as between a slanting line and a via, the boxes decide.
bool shapes_clash(const Shape& a, const Shape& b, int32_t clearance);
/// As `shapes_clash` of a box and a line, for a caller that knows that these are the two.
bool box_clashes_with_line(const Box& box, const Shape& line, int32_t clearance);

} // namespace tessel::ripup
