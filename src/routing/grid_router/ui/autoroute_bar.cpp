/*
 * Builds one row of boxes in which each box and its menu command share a flag in passes_, so a
 * routing run reads the same choice whichever was used.
 */
#include "routing/grid_router/ui/autoroute_bar.h"

#include "shell/command_queue.h"
#include "shell/forms/form_panel.h"

namespace tessel::grid_router {

AutorouteBar::AutorouteBar() : ControlBar("Autoroute")
{
    auto* panel = new FormPanel;
    Form row = panel->form().across();
    const auto add_pass = [&](std::string_view label, Command command, bool& chosen) {
        row.check(label, chosen);
        hooks_.check_when(command, [&chosen] { return chosen; });
        // The command changes the flag without going through the form, so the fields are loaded
        // again to bring the box into step.
        hooks_.on(command, [&chosen, panel] {
            chosen = !chosen;
            panel->fields().load();
        });
    };
    add_pass("Power", Command::route_pass_power, passes_.power);
    add_pass("Memory", Command::route_pass_memory, passes_.memory);
    add_pass("Orthog 1", Command::route_pass_orthog1, passes_.orthog1);
    add_pass("Orthog 2", Command::route_pass_orthog2, passes_.orthog2);
    row.button("Start Routing", [] { mod_post_command(Command::group_start_routing); });
    addWidget(panel);
}

} // namespace tessel::grid_router
