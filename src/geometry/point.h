// Points and boxes: thousandths of an inch in the world, pixels on the screen.
#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>

namespace tessel {

struct Point {
    int32_t x = 0;
    int32_t y = 0;

    // Orders by x, then by y, and supplies == as well.
    friend constexpr auto operator<=>(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
};

/// An upright rectangle that includes its edges.
struct Box {
    // `low` must not exceed `high` in x or y. Building a box from braces does not sort the
    // corners; `spanning` does. A default box is the single point (0, 0), not an empty box.
    Point low;
    Point high;

    /// The box between two opposite corners, given in any order.
    static constexpr Box spanning(Point a, Point b)
    {
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }

    // The distance between the edges, so a box of one point has width 0 though it contains that
    // point.
    constexpr int32_t width() const { return high.x - low.x; }
    constexpr int32_t height() const { return high.y - low.y; }
    // Halves round toward zero: 0 and 5 give 2, -5 and 0 give -2.
    constexpr Point centre() const { return {(low.x + high.x) / 2, (low.y + high.y) / 2}; }

    constexpr bool contains(Point p) const
    {
        return p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y;
    }
    constexpr bool overlaps(const Box& other) const
    {
        // Boxes that merely share an edge or a corner overlap.
        return low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y &&
               other.low.y <= high.y;
    }

    constexpr Box grown(int32_t margin) const
    {
        // A negative margin shrinks the box; beyond half its size the corners pass each other, and
        // it contains nothing.
        return {low - Point{margin, margin}, high + Point{margin, margin}};
    }
    constexpr Box moved(Point by) const { return {low + by, high + by}; }
    constexpr Box including(Point p) const { return {spanning(low, p).low, spanning(high, p).high}; }
    constexpr Box including(const Box& other) const { return including(other.low).including(other.high); }

    friend constexpr bool operator==(const Box&, const Box&) = default;
};

} // namespace tessel
