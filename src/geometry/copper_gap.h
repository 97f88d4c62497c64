// The true gap between two pieces of copper, without rounding to whole thou.
#pragma once

#include "geometry/copper_primitive.h"

namespace tessel {

/// 0 when they touch or overlap. A gap of a fraction of a thou is a gap: that board would have an open
/// circuit.
double geo_copper_gap(const CopperPrimitive& a, const CopperPrimitive& b);

} // namespace tessel
