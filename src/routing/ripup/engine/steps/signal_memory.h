// The Signal Memory step: quick pattern routes for the nearly straight connections of buses.
#pragma once

#include "routing/ripup/engine/steps/workspace.h"

namespace tessel::ripup {

SrStatus step_signal_memory(Workspace& work, const SignalMemorySettings& settings);

} // namespace tessel::ripup
