// The arcs of the older generation's device symbols, which run clockwise about a stored centre.
#pragma once

#include "database/item.h"

#include <optional>

namespace tessel::predecessor {

struct OlderArc {
    Point centre;
    Point start;
    Point end; ///< Gives only the direction in which the arc ends; it need not lie on the circle.
};

/// Nothing for an arc with no radius or no length.
std::optional<Item> as_arc_track(const OlderArc& arc, int size_index);

} // namespace tessel::predecessor
