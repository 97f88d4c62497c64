// The copper that an item lays down, as spots, segments and bars.
#pragma once

#include "database/item.h"
#include "database/sizes.h"
#include "geometry/copper_primitive.h"

namespace tessel {

/// How many primitives an item has: one per pad, segment or fill line, one for a text, and none for
/// heat reliefs, antipads, circles and part labels.
int item_copper_count(const Item& item);

/// The primitive of pad or line `index`, or of the segment that starts at point `index`.
CopperPrimitive item_copper_at(const Item& item, int index, const SizesTable& sizes);

std::vector<CopperPrimitive> item_copper(const Item& item, const SizesTable& sizes);

/// The copper of a single pad of one of the kinds that `is_pad` accepts.
CopperPrimitive pad_copper(PadStyle style, Point at, const SizesTable& sizes);

} // namespace tessel
