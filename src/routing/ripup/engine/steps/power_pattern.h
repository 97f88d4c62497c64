// The Power Pattern step: takes surface pins down to their planes, and lays the other power nets as buses.
#pragma once

#include "routing/ripup/engine/steps/workspace.h"

namespace tessel::ripup {

SrStatus step_power_pattern(Workspace& work, const PowerPatternSettings& settings);

} // namespace tessel::ripup
