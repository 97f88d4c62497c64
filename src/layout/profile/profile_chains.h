// The board profile is stored as chains: runs of items that each start where the one before ended, so that
// a router or a milling machine can follow them round.
#pragma once

#include "database/item.h"

namespace tessel {

/// The same track or arc track, run through from its other end.
Item prof_copy_item_reversed(const Item& item);

/// The items in chains, those of the outline first, then the keep-outs, then the rout path. Items of no
/// known usage follow as they are.
ItemList prof_chain_all(const ItemList& profile);

} // namespace tessel
