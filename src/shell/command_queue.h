// The two-slot queue that carries commands from menus and bars to the running module.
#pragma once

#include "shell/commands.h"

namespace tessel {

/// Replaces whatever is queued by one command, and wakes the module's wait.
void mod_post_command(Command command);

/// Replaces whatever is queued by a group code and the command behind it.
void mod_post_command(Command group, Command command);

/// Takes the next value, which becomes the last command; `Command::none` when nothing is queued.
Command mod_pop_command();

bool mod_command_waiting();
void mod_discard_commands();

/// The last command carries the check mark in the menus. A module that carries on with another
/// command than the one it took moves the mark by setting it.
Command mod_last_command();
void mod_set_last_command(Command command);
void mod_clear_last_command();

} // namespace tessel
