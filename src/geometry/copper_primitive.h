// The simple shapes that all copper is made of.
#pragma once

#include "geometry/point.h"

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

} // namespace tessel
