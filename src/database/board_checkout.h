// The check-out with which the artwork editor and the routers begin.
#pragma once

#include "database/blocks.h"

namespace tessel {

/// Resets the block store, makes `blocks` the module's data set blocks, and fills them. The profile comes
/// without its rout path.
void job_checkout_board(const DataSetBlocks& blocks);

} // namespace tessel
