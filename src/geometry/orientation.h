// The eight ways in which a part, a symbol, a text or an item list can lie: four turns, mirrored or not.
#pragma once

#include "geometry/point.h"

namespace tessel {

/// Bits 0-1 count clockwise quarter turns and bit 2 mirrors. Files store it so; higher bits mean nothing
/// here.
using Orientation = int;

inline constexpr Orientation orientation_turn_bits = 3;
inline constexpr Orientation orientation_mirror_bit = 4;

constexpr int orientation_turns(Orientation orientation)
{
    return orientation & orientation_turn_bits;
}

constexpr bool orientation_mirrored(Orientation orientation)
{
    return (orientation & orientation_mirror_bit) != 0;
}

/// After so many more quarter turns; the mirror is kept.
constexpr Orientation orientation_turned(Orientation orientation, int quarter_turns)
{
    return (orientation & orientation_mirror_bit) | orientation_turns(orientation + quarter_turns);
}

/// Mirrors `offset` (x becomes -x), then turns it, then adds `origin`: where a pin or a terminal comes to
/// lie.
Point geo_orient_offset(Point origin, Point offset, Orientation orientation);

/// Mirrors and turns `point` about `centre`.
Point geo_orient_point(Point point, Point centre, Orientation orientation);

} // namespace tessel
