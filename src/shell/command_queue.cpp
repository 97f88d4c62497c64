/*
 * Holds one pending post in file-level state: a post overwrites both slots and a pop shifts them.
 * The last value popped is kept apart for the menus' check mark, so discarding the queue leaves
 * the mark alone.
 */
#include "shell/command_queue.h"

#include "graphics/input.h"

#include <utility>

namespace tessel {
namespace {

struct CommandQueue {
    Command first = Command::none;
    Command second = Command::none;
};

CommandQueue queue;
Command last_command = Command::none;

} // namespace

void mod_post_command(Command command)
{
    mod_post_command(command, Command::none);
}

void mod_post_command(Command group, Command command)
{
    queue = {group, command};
    // The slots are filled before the wake, so that a wait which then tests `mod_command_waiting`
    // finds the command.
    vdu_wake();
}

Command mod_pop_command()
{
    // The inner exchange empties the second slot and the outer one moves its old value forward:
    // {31, 32847} pops as 31, then 32847, then `none`, which leaves the last command unchanged.
    const Command taken = std::exchange(queue.first, std::exchange(queue.second, Command::none));
    if (taken != Command::none)
        last_command = taken;
    return taken;
}

bool mod_command_waiting()
{
    return queue.first != Command::none;
}

void mod_discard_commands()
{
    queue = {};
}

Command mod_last_command()
{
    return last_command;
}

void mod_set_last_command(Command command)
{
    last_command = command;
}

void mod_clear_last_command()
{
    last_command = Command::none;
}

} // namespace tessel
