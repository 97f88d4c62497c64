// While the profile is edited, the items of each usage have a block of their own, so that a pick finds only
// the usage that the designer is working on.
#pragma once

#include "database/item.h"

namespace tessel {

/// The point that a board is normally drawn from.
constexpr Point profile_datum{1000, 1000};

/// Items of an unknown usage go with the rout path.
int prof_usage_block(int usage);

void prof_split_usage(const ItemList& profile);
ItemList prof_merge_usage();

/// Where a click puts the grid's origin: on the datum or a vertex of the profile, if one is near.
Point prof_datum_snap(Point at);

} // namespace tessel
