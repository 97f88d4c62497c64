// The passes of the cost and rip-retry steps over the connections that are still missing.
#pragma once

#include "routing/ripup/engine/steps/workspace.h"

namespace tessel::ripup {

enum class PassKind { cost, rip_retry };

SrStatus sr_route_passes(Workspace& work, const SrPasses& passes, NetKind nets, PassKind kind);

/// Whether so many of a cost pass's connections have failed that the next pass, which may spend more, should
/// take over. The more have succeeded, the more failures are borne.
bool should_stop_early(int routed, int failed, int total);

} // namespace tessel::ripup
