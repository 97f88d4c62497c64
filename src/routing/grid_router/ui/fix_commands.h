// The Fix/Unfix menu: marking the copper of nets as not to be moved by a router, or as free again.
#pragma once

#include "shell/command_hooks.h"

#include <string_view>

namespace tessel::grid_router {

class FixCommands {
public:
    FixCommands();

    /// Fixed copper is highlighted meanwhile. `prompt` is shown until a command has something else to say.
    Command ar_fix_loop(std::string_view prompt);

private:
    Command run_mode(std::string_view name, Command (FixCommands::*mode)());
    void show_mode_word() const;

    Command selected_nets();
    Command by_part_code();
    Command by_signal_name();
    void everything();

    void fix_picked_net(int net_code);
    bool fix_net(int net_code);

    bool fixing_ = true;
    std::string_view mode_name_;
    CommandHooks hooks_;
};

} // namespace tessel::grid_router
