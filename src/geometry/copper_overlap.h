// Whether two pieces of copper are connected, and how far apart they are, without rounding to whole thou.
#pragma once

#include "geometry/copper_primitive.h"

namespace tessel {

/// 0 when they touch or overlap. A gap of a fraction of a thou is a gap: that board would have an open
/// circuit.
double geo_copper_gap(const CopperPrimitive& a, const CopperPrimitive& b);

inline bool geo_copper_overlaps(const CopperPrimitive& a, const CopperPrimitive& b)
{
    return geo_copper_gap(a, b) == 0;
}

} // namespace tessel
