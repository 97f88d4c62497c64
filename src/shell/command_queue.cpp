#include "shell/command_queue.h"

#include "graphics/input.h"

#include <utility>

namespace tessel {
namespace {

Command first_slot = Command::none;
Command second_slot = Command::none;
Command last_command = Command::none;

} // namespace

void mod_post_command(Command command)
{
    mod_post_command(command, Command::none);
}

void mod_post_command(Command group, Command command)
{
    first_slot = group;
    second_slot = command;
    vdu_wake();
}

Command mod_pop_command()
{
    const Command taken = std::exchange(first_slot, std::exchange(second_slot, Command::none));
    if (taken != Command::none)
        last_command = taken;
    return taken;
}

bool mod_command_waiting()
{
    return first_slot != Command::none;
}

void mod_discard_commands()
{
    first_slot = second_slot = Command::none;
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
