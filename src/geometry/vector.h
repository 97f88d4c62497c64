// Points and directions in reals, for the inside of calculations whose results go back to whole thou.
#pragma once

#include "geometry/point.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tessel {

/// Truncates toward zero. Saturates far outside any board, with room left for callers to add and subtract
/// results: the centre of a nearly straight arc lies a very long way off.
inline std::int32_t truncate_to_thou(double length)
{
    constexpr double farthest = 1 << 29;
    return static_cast<std::int32_t>(std::clamp(length, -farthest, farthest));
}

struct RealVector {
    double x = 0;
    double y = 0;

    RealVector() = default;
    RealVector(double x_value, double y_value) : x(x_value), y(y_value) {}
    explicit RealVector(Point point) : x(point.x), y(point.y) {}

    static RealVector between(Point from, Point to) { return RealVector{to} - RealVector{from}; }

    double length() const { return std::sqrt(dot(*this)); }
    double dot(RealVector other) const { return x * other.x + y * other.y; }
    /// Positive when `other` points to the left of this vector.
    double cross(RealVector other) const { return x * other.y - y * other.x; }
    /// This vector turned a quarter turn to the left.
    RealVector left() const { return {-y, x}; }

    Point truncated() const { return {truncate_to_thou(x), truncate_to_thou(y)}; }
    Point rounded() const { return RealVector{std::floor(x + 0.5), std::floor(y + 0.5)}.truncated(); }

    friend RealVector operator+(RealVector a, RealVector b) { return {a.x + b.x, a.y + b.y}; }
    friend RealVector operator-(RealVector a, RealVector b) { return {a.x - b.x, a.y - b.y}; }
    friend RealVector operator*(RealVector a, double factor) { return {a.x * factor, a.y * factor}; }
    friend RealVector operator/(RealVector a, double divisor) { return {a.x / divisor, a.y / divisor}; }
};

} // namespace tessel
