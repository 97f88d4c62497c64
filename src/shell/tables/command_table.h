// What is fixed about each menu command: its texts, its group, when it is enabled and marked.
#pragma once

#include "shell/commands.h"
#include "shell/mode_word.h"

#include <vector>

namespace tessel {

/// How a chosen command reaches its owner, unless a hook takes it first.
enum class Delivery {
    posted,     ///< Queued, behind its group code if it has one.
    group_only, ///< Only the group code is queued.
    at_once,    ///< Never queued: a hook carries it out.
};

/// The state that the rip-up router must be in for a command to be enabled.
enum class RouterState { either, idle, busy };

struct CommandInfo {
    Command command;
    const char* text; ///< The menu text, with its mnemonic.
    const char* help; ///< Shown in the status bar while the item is highlighted.
    Command group = Command::none;
    Delivery delivery = Delivery::posted;
    ModeBits modes = ~ModeBits{};
    RouterState router = RouterState::either;
    bool marked_when_last = false;
};

/// The row of a command that has a menu item.
const CommandInfo& command_info(Command command);

/// The commands posted behind `group`, in menu order.
std::vector<Command> commands_of_group(Command group);

} // namespace tessel
