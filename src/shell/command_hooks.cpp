/*
 * Lets each living set of hooks say what commands do and when they are enabled or checked. A set
 * joins a shared list when it is made and leaves it when destroyed. Lookups start at the youngest
 * set, so a newer hook hides an older one for the same command until its set is gone.
 */
#include "shell/command_hooks.h"

#include <utility>
#include <vector>

namespace tessel {
namespace {

/// Youngest first.
std::vector<const CommandHooks*>& living_sets()
{
    // Made on first use, so that even a set with static lifetime finds the list ready.
    static std::vector<const CommandHooks*> sets;
    return sets;
}

template <typename Hook>
Hook youngest_hook(std::map<Command, Hook> CommandHooks::*table, Command command)
{
    for (const CommandHooks* set : living_sets()) {
        if (const auto hook = (set->*table).find(command); hook != (set->*table).end())
            return hook->second;
    }
    // An empty hook tells the caller that no living set has one for this command.
    return {};
}

} // namespace

CommandHooks::CommandHooks()
{
    living_sets().insert(living_sets().begin(), this);
}

CommandHooks::~CommandHooks()
{
    std::erase(living_sets(), this);
}

void CommandHooks::on(Command command, Action action)
{
    actions_[command] = std::move(action);
}

void CommandHooks::enable_when(Command command, Condition condition)
{
    enablings_[command] = std::move(condition);
}

void CommandHooks::check_when(Command command, Condition condition)
{
    checks_[command] = std::move(condition);
}

void CommandHooks::router_busy_when(Condition condition)
{
    router_busy_ = std::move(condition);
}

void CommandHooks::on_units_changed(Action action)
{
    units_changed_ = std::move(action);
}

CommandHooks::Action CommandHooks::action_of(Command command)
{
    return youngest_hook(&CommandHooks::actions_, command);
}

CommandHooks::Condition CommandHooks::enabling_of(Command command)
{
    return youngest_hook(&CommandHooks::enablings_, command);
}

CommandHooks::Condition CommandHooks::check_of(Command command)
{
    return youngest_hook(&CommandHooks::checks_, command);
}

bool CommandHooks::router_busy()
{
    for (const CommandHooks* set : living_sets()) {
        // The youngest set with a condition decides alone, even if it answers false.
        if (set->router_busy_)
            return set->router_busy_();
    }
    return false;
}

// Unlike the lookups, this calls the action of every set that has one.
void CommandHooks::announce_units_change()
{
    // A copy, since an action may make hooks of its own.
    for (const CommandHooks* set : std::vector{living_sets()}) {
        if (set->units_changed_)
            set->units_changed_();
    }
}

} // namespace tessel
