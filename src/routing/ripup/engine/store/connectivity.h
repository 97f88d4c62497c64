// Turns the loose tracks and vias that already lie on a board into routes of its nets.
#pragma once

#include "routing/ripup/engine/store/board.h"

namespace tessel::ripup {

/// Copper that hangs together and reaches pins of one net becomes a route of that net. The rest becomes an
/// obstacle where any of it is fixed, and is dropped otherwise. The obstacles are left unmapped.
void sr_rebuild_connectivity(SrBoard& board, Copper loaded);

} // namespace tessel::ripup
