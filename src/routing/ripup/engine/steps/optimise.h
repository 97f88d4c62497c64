// The optimise steps: each two-pin route is ripped up and routed again, and stays so if that costs no more.
#pragma once

#include "routing/ripup/engine/steps/workspace.h"

namespace tessel::ripup {

SrStatus step_optimise(Workspace& work, const SrPasses& passes);

/// What a route costs by the pass's settings, unscaled. Whatever their set directions, layer 0 is taken to
/// be horizontal and layer 1 vertical.
int64_t route_cost(const Copper& route, const RouterPassSettings& pass);

} // namespace tessel::ripup
