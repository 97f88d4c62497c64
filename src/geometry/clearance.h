// The gap between two pieces of copper, from edge to edge.
#pragma once

#include "geometry/point.h"

#include <optional>

namespace tessel {

enum class PrimitiveKind {
    none, ///< No copper: is never near anything.
    spot, ///< A disc about `a`: round pads.
    line, ///< From `a` to `b` with round ends: tracks and copper fill.
    bar,  ///< From `a` to `b` with round or square ends: finger pads, square pads and texts.
};

/// One of the simple shapes that all copper is made of.
struct CopperPrimitive {
    PrimitiveKind kind = PrimitiveKind::none;
    Point a;
    Point b;                  ///< Equal to `a` for a spot.
    int width = 0;            ///< The full width; a spot's diameter.
    bool square_ends = false; ///< A bar that stops exactly at `a` and `b`.
    int bulge = 0;            ///< Of an arc segment, which is nevertheless measured as its chord.

    static CopperPrimitive spot(Point centre, int diameter)
    {
        return {PrimitiveKind::spot, centre, centre, diameter};
    }
    static CopperPrimitive line(Point a, Point b, int width) { return {PrimitiveKind::line, a, b, width}; }
    static CopperPrimitive bar(Point a, Point b, int width, bool square_ends)
    {
        return {PrimitiveKind::bar, a, b, width, square_ends};
    }
};

/// Where two pieces of copper are too close.
struct ClearanceBreach {
    bool touching = false; ///< They touch or overlap.
    Point first;           ///< The two nearest points, one on each piece, in either order.
    Point second;

    Point middle() const { return {(first.x + second.x) / 2, (first.y + second.y) / 2}; }
};

/// The breach when the gap between the two is smaller than `limit`. A limit of 1 asks only whether they
/// touch.
std::optional<ClearanceBreach> geo_clearance(const CopperPrimitive& a, const CopperPrimitive& b, int limit);

/// A box that holds the primitive with a thou to spare.
Box geo_primitive_box(const CopperPrimitive& primitive);

} // namespace tessel
