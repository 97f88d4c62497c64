// The gap between two pieces of copper, from edge to edge.
#pragma once

#include "geometry/copper_primitive.h"

#include <optional>

namespace tessel {

/// Where two pieces of copper are too close.
struct ClearanceBreach {
    bool touching = false; ///< They touch or overlap.
    Point first;           ///< The two nearest points, one on each piece, in either order.
    Point second;

    Point middle() const { return {(first.x + second.x) / 2, (first.y + second.y) / 2}; }
};

/// The breach when the gap between the two is smaller than `limit`.
/// Rounding may let a gap pass that is up to 1 thou smaller. Touching is always a breach. An arc segment is
/// measured as its chord.
std::optional<ClearanceBreach> geo_clearance(const CopperPrimitive& a, const CopperPrimitive& b, int limit);

/// A box that holds the primitive with a thou to spare.
Box geo_primitive_box(const CopperPrimitive& primitive);

} // namespace tessel
