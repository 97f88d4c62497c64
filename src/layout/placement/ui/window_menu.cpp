// The Window menu: moving, turning or removing all the parts in a region.
#include "editing/ui/region_modes.h"
#include "editing/ui/view.h"
#include "layout/placement/part_edits.h"
#include "layout/placement/ui/menus.h"
#include "shell/module_screen.h"

namespace tessel::placement {
namespace {

/// The region keeps its place from one visit to the next, unless that is out of sight.
void show_region()
{
    // An empty box counts as a region that was never set, and is given a starting place like one
    // out of sight.
    if (view_region() == Box{} || !view_shows(view_region()))
        view_region_init();
    else
        view_region_show(mod_colours().yellow);
}

Command place_target(Command operation)
{
    view_target_show(mod_colours().black);
    view_redraw();
    return view_region_place(operation);
}

Command select_for_removal()
{
    ui_show_prompt("Region selected for part removal");
    return view_region_wait();
}

// Carries out the operation chosen earlier. Without one it returns at once, and not even the bell
// sounds.
void lay_window_go(PlacementState& state)
{
    const Command operation = view_region_command();
    if (operation == Command::none)
        return;
    view_region_hide_all();
    if (operation == Command::window_delete) {
        lay_window_remove(state, view_region());
    } else {
        // Moving and turning share this call, as the target describes where the region is to end
        // up.
        lay_window_move(state, view_region(), view_target());
        // The region follows its parts to the target, so a further operation starts from where
        // they now lie.
        view_set_region(view_target().box);
    }
    // Forgetting the operation makes a second Go do nothing until a mode has set one again.
    view_region_set_command(Command::none);
    view_region_show(mod_colours().yellow);
    graf_bell();
    view_redraw();
}

} // namespace

Command lay_window_family(PlacementEditor& editor)
{
    using enum Command;
    const ModeTable modes{
        {group_window, {}, at_once([] {})},
        {window_define, {}, view_region_define},
        {window_move, {}, [] { return place_target(window_move); }},
        {window_rotate, {}, [] { return place_target(window_rotate); }},
        {window_delete, "WINDOW:REMOVE", select_for_removal},
        {window_go, "WINDOW:GO", at_once([&] { lay_window_go(editor.state); })},
    };
    show_region();
    const Command next = run_group(with_nets_modes(editor, modes), [] { ui_show_mode_word("WINDOW:READY"); });

    ui_show_mode_word({});
    view_region_hide_all();
    // An operation that was set up but not carried out must not be waiting for Go on the next
    // visit. The region itself is kept.
    view_region_set_command(none);
    view_redraw();
    return next;
}

} // namespace tessel::placement
