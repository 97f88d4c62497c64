// The two-layer router's bar: a box for each pass, which the Autoroute menu mirrors, and Start Routing.
#pragma once

#include "routing/grid_router/passes.h"
#include "shell/command_hooks.h"
#include "shell/control_bar.h"

namespace tessel::grid_router {

class AutorouteBar : public ControlBar {
public:
    /// No pass is chosen at first.
    AutorouteBar();

    PassChoice ar_bar_get_passes() const { return passes_; }

private:
    PassChoice passes_;
    CommandHooks hooks_;
};

} // namespace tessel::grid_router
