// Whether a command may be chosen now, whether it is checked, and what choosing it does.
#pragma once

#include "shell/commands.h"

namespace tessel {

/// True while the rip-up router has a run in progress, which greys nearly every command.
bool mod_router_busy();

bool ui_command_enabled(Command command);
bool ui_command_checked(Command command);

/// Acts as choosing the command's menu item does: runs its hook, or else posts it behind its
/// group code. A greyed command does nothing.
void ui_choose_command(Command command);

/// The same, but only once the next wait has begun, so that a menu wait does not discard it.
void ui_choose_command_later(Command command);

} // namespace tessel
