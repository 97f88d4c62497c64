// How modules give the shell what it cannot know about their commands: what an at-once command
// does, when a command is greyed, and when it is checked.
#pragma once

#include "shell/commands.h"

#include <functional>
#include <map>

namespace tessel {

/// A set of hooks that is in force for as long as it lives; where two sets hook the same thing,
/// the younger wins. A module keeps one beside the state that its hooks refer to:
///
///     CommandHooks hooks;
///     hooks.on(Command::route_fix_mode, [&] { fix_mode = true; });
///     hooks.check_when(Command::route_fix_mode, [&] { return fix_mode; });
///
/// Hooks that outlive every module are added in app/application_commands.cpp.
class CommandHooks {
public:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    CommandHooks();
    ~CommandHooks();
    CommandHooks(const CommandHooks&) = delete;
    CommandHooks& operator=(const CommandHooks&) = delete;

    /// Runs `action` at once when the command is chosen, in place of posting it. The action runs
    /// inside Qt's dispatch: it may open dialogs, but must neither throw nor chain.
    void on(Command command, Action action);

    /// Greys the command while `condition` is false, on top of what the mode word allows.
    void enable_when(Command command, Condition condition);

    /// Checks the command while `condition` is true. A command that is marked for being the last
    /// command keeps that mark as well.
    void check_when(Command command, Condition condition);

    /// Tells `mod_router_busy` whether the rip-up router has a run in progress.
    void router_busy_when(Condition condition);

    /// Runs `action` after Edit/Units has changed the units, for bars that show lengths.
    void on_units_changed(Action action);

    /// What the living sets say. Each is empty where nothing is hooked.
    static Action action_of(Command command);
    static Condition enabling_of(Command command);
    static Condition check_of(Command command);
    static bool router_busy();
    static void announce_units_change();

private:
    std::map<Command, Action> actions_;
    std::map<Command, Condition> enablings_;
    std::map<Command, Condition> checks_;
    Condition router_busy_;
    Action units_changed_;
};

} // namespace tessel
