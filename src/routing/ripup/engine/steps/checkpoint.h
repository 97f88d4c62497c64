// The full record of the routing state: routes, plane marks, obstacles and missing connections.
#pragma once

#include "routing/ripup/engine/host.h"
#include "routing/ripup/engine/store/board.h"

namespace tessel::ripup {

void record_routing_state(const SrBoard& board, SrRecorder& recorder);

} // namespace tessel::ripup
