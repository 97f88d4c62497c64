// The Nets menu: showing the rat's nest and reconnecting the power nets.
#include "database/job.h"
#include "layout/placement/power_nets.h"
#include "layout/placement/ui/menus.h"

namespace tessel::placement {
namespace {

void toggle_signals(PlacementState& state)
{
    state.show_signals = !state.show_signals;
}

void toggle_power(PlacementState& state)
{
    state.show_power = !state.show_power;
    // The bell rings only if switching on really led to a reconnect, not when the connections were
    // still current.
    if (lay_update_power(state))
        graf_bell();
}

void reconnect_power(PlacementState& state)
{
    // Unlike lay_update_power, this reconnects even if the nets are hidden or already current.
    lay_power_reconnect(state, job_parameters(), ui_show_prompt);
    graf_bell();
}

} // namespace

bool lay_update_power(PlacementState& state)
{
    if (!state.show_power || state.power_current)
        return false;
    lay_power_reconnect(state, job_parameters(), ui_show_prompt);
    // Marked current only after the reconnect, so that showing the nets again later skips the
    // work.
    state.power_current = true;
    return true;
}

ModeTable with_nets_modes(PlacementEditor& editor, ModeTable modes)
{
    const auto add = [&](Command command, void (*action)(PlacementState&)) {
        // `action` is captured by value because the row runs long after `add` has returned.
        modes.push_back({command, {}, at_once([&editor, action] {
                             // The check mark is the switch's own, not that of the last command.
                             ui_show_mode_word({});
                             // Cleared before the action, since a reconnect writes its own
                             // messages to the prompt pane.
                             ui_show_prompt({});
                             action(editor.state);
                             view_redraw();
                         })});
    };
    add(Command::lay_show_signals, toggle_signals);
    add(Command::lay_show_power, toggle_power);
    add(Command::lay_power_reconnect, reconnect_power);
    return modes;
}

} // namespace tessel::placement
