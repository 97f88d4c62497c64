// Whether two pieces of copper are connected, decided without rounding to whole thou.
#pragma once

#include "geometry/copper_primitive.h"

namespace tessel {

/// True when they touch or overlap. A gap of a fraction of a thou is a gap: that board would have an open
/// circuit.
bool geo_copper_overlaps(const CopperPrimitive& a, const CopperPrimitive& b);

} // namespace tessel
