// The at-once commands and enabling rules that hold whichever module runs.
#pragma once

#include "shell/command_hooks.h"

namespace tessel {

void add_application_commands(CommandHooks& hooks);

} // namespace tessel
