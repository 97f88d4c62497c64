// The Copper Fill menu: drawing a boundary, choosing the datum, filling, and deleting fills.
#pragma once

#include "routing/grid_router/fill_picking.h"
#include "shell/command_hooks.h"

namespace tessel::grid_router {

class FillCommands {
public:
    /// `busy` is set while a fill runs.
    explicit FillCommands(bool& busy);

    /// The boundary and the datum last only as long as this does.
    Command fill_command_loop();

private:
    void edit_setup();
    void choose_datum(Point at);
    void start_filling();

    bool& busy_;
    bool running_ = false;
    std::optional<FillDatum> datum_;
    CommandHooks hooks_;
};

} // namespace tessel::grid_router
