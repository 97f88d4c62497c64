// What the move check finds of one move of a search: whether it may be made, necked, along the net's own
// copper, and which routes it crosses.
#pragma once

#include "routing/ripup/engine/search/search.h"

namespace tessel::ripup {

struct Passage {
    /// False when the move can't be made at all.
    bool possible = false;
    bool necked = false;
    bool along_own_copper = false;
    /// In the order in which the mapper came upon them.
    CrossedRoutes crossed;
};

} // namespace tessel::ripup
