// Where the sides of two legs of a track cross, when at least one of the legs is an arc.
#pragma once

#include "outputs/penplot/track_path.h"

namespace tessel::penplot {

/// The point nearest the legs' common vertex that lies `offset` to the right of both. None when the inside of
/// the corner is too narrow to have one.
std::optional<Point> offset_curves_crossing(const Leg& in, const Leg& out, int offset);

} // namespace tessel::penplot
