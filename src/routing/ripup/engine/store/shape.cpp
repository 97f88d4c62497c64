/*
 * Decides whether two shapes come closer than a clearance, with a test chosen by their kinds.
 * `shapes_clash` first puts the pair in the order of the kinds, so that each mixed pair needs one
 * test only. Box against line uses cross products, line against line turns both by 45 degrees, and
 * the others compare separations or centres.
 */
#include "routing/ripup/engine/store/shape.h"

#include "routing/ripup/engine/lengths.h"

#include <numbers>

namespace tessel::ripup {
namespace {

/// Whether the line stops facing a side of the box, instead of passing one of its corners.
bool line_ends_at_side(const Box& box, const Shape& line)
{
    // An end within the box's x span that is not below its bottom lies in the box or straight
    // above it. As the boxes are already within the clearance, that is near enough to clash.
    const auto [lower, upper] =
        line.from.y < line.to.y ? std::pair{line.from, line.to} : std::pair{line.to, line.from};
    const auto [left, right] =
        line.from.x < line.to.x ? std::pair{line.from, line.to} : std::pair{line.to, line.from};
    const auto in_x_span = [&](Point p) { return p.x >= box.low.x && p.x <= box.high.x; };
    const auto in_y_span = [&](Point p) { return p.y >= box.low.y && p.y <= box.high.y; };
    return (in_x_span(lower) && lower.y >= box.low.y) || (in_x_span(upper) && upper.y <= box.high.y) ||
           (in_y_span(left) && left.x >= box.low.x) || (in_y_span(right) && right.x <= box.high.x);
}

} // namespace

bool box_clashes_with_line(const Box& box, const Shape& line, int32_t clearance)
{
    if (line_ends_at_side(box, line))
        return true;

    // A corner's cross product with the line is its distance from the axis, signed, times the line's length.
    const Point along = line.to - line.from;
    const Box corners = box.moved(-line.from);
    // The cross product is along.x * y - along.y * x, so its extremes over the four corners come
    // from the extremes of each term. With a box 0..10 both ways and a line from (12, -10) to (32,
    // 10), the terms span 200..400 and -240..-40, giving 240 and 640: both positive, so the line
    // misses the box.
    const auto [least_y, most_y] =
        std::minmax({int64_t{along.x} * corners.low.y, int64_t{along.x} * corners.high.y});
    const auto [least_x, most_x] =
        std::minmax({int64_t{along.y} * corners.low.x, int64_t{along.y} * corners.high.x});
    const int64_t rightmost = least_y - most_x;
    const int64_t leftmost = most_y - least_x;
    if (rightmost <= 0 && leftmost >= 0)
        return true;

    const auto nearest = static_cast<double>(rightmost > 0 ? rightmost : -leftmost);
    const int32_t reach = clearance + (line.width + 1) / 2;
    // Comparing with the length multiplied in avoids a division; the half makes it a test of the
    // distance rounded to whole thou.
    return nearest < (reach - 0.5) * straight_length(line.from, line.to);
}

namespace {

/// Turned by 45 degrees, a 45-degree line lies along an axis and is its own box.
Box turned_45(const Shape& line)
{
    const auto turned = [](Point p) {
        constexpr double unit = std::numbers::sqrt2 / 2;
        return Point{nearest_whole((p.x + p.y) * unit), nearest_whole((p.y - p.x) * unit)};
    };
    // The box has no thickness, so the caller adds the widths: (0, 0) to (10, 10) becomes (0, 0)
    // to (14, 0).
    return Box::spanning(turned(line.from), turned(line.to));
}

bool lines_clash(const Shape& a, const Shape& b, int32_t clearance)
{
    if (!is_octilinear(a.from, a.to) || !is_octilinear(b.from, b.to))
        return true;
    return shorter_than(separation(turned_45(a), turned_45(b)), clearance + (a.width + b.width) / 2);
}

} // namespace

bool shapes_clash(const Shape& a, const Shape& b, int32_t clearance)
{
    using enum Shape::Kind;
    if (a.kind > b.kind)
        return shapes_clash(b, a, clearance);

    if (a.kind == line)
        return lines_clash(a, b, clearance);
    if (a.kind == round)
        return b.kind == line || shorter_than(a.from - b.from, clearance + (a.width + b.width) / 2);
    if (b.kind == line)
        return box_clashes_with_line(a.box, b, clearance);
    // The centre stands as a box without size, and the radius, half the width, joins the
    // clearance.
    if (b.kind == round)
        return boxes_clash(a.box, {b.from, b.from}, clearance + b.width / 2);
    return boxes_clash(a.box, b.box, clearance);
}

} // namespace tessel::ripup
