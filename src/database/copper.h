// The copper that an item lays down, as spots, segments and bars.
#pragma once

#include "database/item.h"
#include "database/sizes.h"

namespace tessel {

enum class CopperShape {
    spot,    // A round pad.
    segment, // One leg of a track, arc track or fill; its ends are round.
    bar,     // A horizontal or vertical finger pad, square pad or text box.
};

struct CopperPrimitive {
    CopperShape shape = CopperShape::spot;
    Point a{}; // The two ends; both are the centre of a spot.
    Point b{};
    Point centre{}; // Of a spot or bar.
    int32_t bulge = 0;
    int32_t width = 0;        // A spot's diameter.
    int32_t half_length = 0;  // From a bar's centre to either end.
    bool square_ends = false; // A square end stops at `a` or `b`; a round one is centred there.

    bool operator==(const CopperPrimitive&) const = default;
};

/// How many primitives an item has: one per pad, segment or fill line, one for a text, and none for
/// heat reliefs, antipads, circles and part labels.
int item_copper_count(const Item& item);

/// The primitive of pad or line `index`, or of the segment that starts at point `index`.
CopperPrimitive item_copper_at(const Item& item, int index, const SizesTable& sizes);

std::vector<CopperPrimitive> item_copper(const Item& item, const SizesTable& sizes);

/// The copper of a single pad of one of the kinds that `is_pad` accepts.
CopperPrimitive pad_copper(PadStyle style, Point at, const SizesTable& sizes);

} // namespace tessel
