/*
 * Decides from a command's table entry, the mode word and the living hooks whether it is enabled
 * or checked, and carries out a choice. Choosing tests for greying first, then moves the focus,
 * then runs the hooked action or posts to the queue for the module's next wait.
 */
#include "shell/command_routing.h"

#include "shell/command_hooks.h"
#include "shell/command_queue.h"
#include "shell/mode_word.h"
#include "shell/tables/command_table.h"
#include "shell/view.h"

#include <QTimer>

namespace tessel {
namespace {

bool router_allows(RouterState needed)
{
    // `either` has to be tested first: the comparison alone would treat it as "not busy" and
    // refuse it during a run.
    return needed == RouterState::either || (needed == RouterState::busy) == mod_router_busy();
}

void post(const CommandInfo& info)
{
    // A command without a group goes alone into the first slot. Posted behind `none` it would stay
    // unseen, because `mod_command_waiting` looks at the first slot only.
    if (info.delivery == Delivery::group_only)
        mod_post_command(info.group);
    else if (info.group != Command::none)
        mod_post_command(info.group, info.command);
    else
        mod_post_command(info.command);
}

} // namespace

bool mod_router_busy()
{
    return mod_mode_has(mode_bit::ripup_router) && CommandHooks::router_busy();
}

bool ui_command_enabled(Command command)
{
    const CommandInfo& info = command_info(command);
    if (!mod_mode_has(info.modes) || !router_allows(info.router))
        return false;
    const CommandHooks::Condition enabling = CommandHooks::enabling_of(command);
    // An empty condition means no objection here, whereas in `ui_command_checked` it means no
    // mark.
    return !enabling || enabling();
}

bool ui_command_checked(Command command)
{
    if (command == mod_last_command() && command_info(command).marked_when_last)
        return true;
    const CommandHooks::Condition check = CommandHooks::check_of(command);
    return check && check();
}

void ui_choose_command(Command command)
{
    if (!ui_command_enabled(command))
        return;

    // A value half typed into a control bar counts for the command that follows it.
    ui_active_view().setFocus();

    const CommandInfo& info = command_info(command);
    // A hook wins over posting whatever the delivery says. An `at_once` command with no hook does
    // nothing, since no module expects it in the queue.
    if (const CommandHooks::Action action = CommandHooks::action_of(command))
        action();
    else if (info.delivery != Delivery::at_once)
        post(info);
}

void ui_choose_command_later(Command command)
{
    // The command is tested for greying when the timer fires, not now. The view is the timer's
    // context, so the call is dropped if the view is destroyed first.
    QTimer::singleShot(0, &ui_active_view(), [command] { ui_choose_command(command); });
}

} // namespace tessel
