// Routes a connection across others if it must, and then routes those again.
#pragma once

#include "routing/ripup/engine/steps/workspace.h"

namespace tessel::ripup {

/// Never leaves fewer connections routed than it found. It may trade one for another.
Interruption sr_rip_retry(Workspace& work, const PinPair& pins, const RouterPassSettings& pass);

} // namespace tessel::ripup
