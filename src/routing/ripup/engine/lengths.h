// The small arithmetic that the routing engine does on board points.
#pragma once

#include "geometry/vector.h"

#include <cstdlib>

namespace tessel::ripup {

constexpr int sign(int32_t value)
{
    return (value > 0) - (value < 0);
}

/// The remainder in 0 .. pitch - 1, also of a negative value.
constexpr int32_t grid_remainder(int32_t value, int32_t pitch)
{
    const int32_t remainder = value % pitch;
    return remainder < 0 ? remainder + pitch : remainder;
}

constexpr int32_t divide_down(int32_t value, int32_t pitch)
{
    // One division gives both the quotient and the remainder.
    return value / pitch - (value % pitch < 0 ? 1 : 0);
}

constexpr int32_t divide_up(int32_t value, int32_t pitch)
{
    return -divide_down(-value, pitch);
}

/// How far apart two points are along each axis.
inline Point span(Point a, Point b)
{
    return {std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

inline int32_t rectilinear_length(Point a, Point b)
{
    const Point apart = span(a, b);
    return apart.x + apart.y;
}

inline double straight_length(Point a, Point b)
{
    return RealVector::between(a, b).length();
}

/// The unit step from one point towards another.
constexpr Point heading(Point from, Point to)
{
    return {sign(to.x - from.x), sign(to.y - from.y)};
}

/// Whether a segment is horizontal, vertical or at exactly 45 degrees.
inline bool is_octilinear(Point a, Point b)
{
    const Point apart = span(a, b);
    return apart.x == 0 || apart.y == 0 || apart.x == apart.y;
}

/// What two boxes share. When they don't overlap, its low corner lies beyond its high one.
constexpr Box common_part(const Box& a, const Box& b)
{
    return {{std::max(a.low.x, b.low.x), std::max(a.low.y, b.low.y)},
            {std::min(a.high.x, b.high.x), std::min(a.high.y, b.high.y)}};
}

constexpr Point scaled(Point p, int32_t factor)
{
    return {p.x * factor, p.y * factor};
}

constexpr Point transposed(Point p)
{
    return {p.y, p.x};
}

} // namespace tessel::ripup
