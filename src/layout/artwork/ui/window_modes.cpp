// The Window menu: moving, turning, copying or deleting all that lies in a region, on the chosen layers.
#include "editing/ui/region_modes.h"
#include "layout/artwork/ui/groups.h"
#include "shell/module_screen.h"

namespace tessel {
namespace {

// Row 16 is the blank text that sets these two apart from the layers, so All is row 17 and None
// row 18. The order must match extra_rows in art_window_rules.
constexpr int all_layers_row = layer_count + 1;
constexpr int no_layers_row = layer_count + 2;

// A click on the blank row 16 matches no case and changes nothing.
void apply_rules_click(WindowLayerRules& rules, int row)
{
    if (row < layer_count)
        rules.flip(row);
    else if (row == all_layers_row)
        rules.set();
    else if (row == no_layers_row)
        rules.reset();
}

Command art_window_rules(ArtEditor& editor)
{
    ui_show_prompt("Select layers to include in window operation");
    // A reference to the editor's own rules, so clicks count at once and the choice outlasts the
    // panel.
    WindowLayerRules& rules = editor.window_rules;
    return editor.run_panel({.numbered = true,
                             .extra_rows = {"", " All", "None"},
                             .is_marked = [&rules](int layer) { return rules.test(layer); },
                             .on_click = [&rules](int row) { apply_rules_click(rules, row); }});
}

// Deletes nothing yet. The deletion happens in art_window_go, once Go is given.
Command select_for_deletion()
{
    ui_show_prompt("Region selected for deletion");
    return view_region_wait(Command::window_delete);
}

/// The region follows its contents, so that they can be taken further at once. False when fixed parts refuse
/// the transform.
bool move_or_rotate(ArtBoard& board, const ArtWindow& window, const RegionTarget& target)
{
    if (art_window_transform(board, window, target)) {
        view_set_region(target.box);
        return true;
    }
    ui_show_prompt("There are FIXED parts in the window. Nothing done");
    graf_bell();
    if (target.rotated)
        view_set_region(target.box);
    return false;
}

void art_window_go(ArtEditor& editor, Command operation)
{
    // Region and rules are copied before the operation, since move_or_rotate sets a new region.
    const ArtWindow window{view_region(), editor.window_rules};
    bool done = true;
    // A copy needs just the shift between the boxes. From a region with its low corner at (100,
    // 100) to a target corner at (400, 250), that is (300, 150).
    if (operation == Command::window_copy)
        art_window_copy(editor.board, window, view_target().corner() - window.region.low);
    else if (operation == Command::window_delete)
        art_window_delete(editor.board, window);
    else
        done = move_or_rotate(editor.board, window, view_target());
    // Rings for a finished operation as well, so a refused move is heard twice.
    graf_bell();
    // A refused transform changed nothing that is drawn.
    if (done)
        view_redraw();
}

// The outlines are hidden before the operation and the region is shown last, because a move may
// have put it elsewhere. With no operation pending, Go does no more than that.
Command go(ArtEditor& editor)
{
    ui_show_mode_word("WINDOW:GO");
    view_region_hide_all();
    if (view_region_command() != Command::none)
        art_window_go(editor, view_region_command());
    // Cleared so that a second Go doesn't repeat the operation.
    view_region_set_command(Command::none);
    view_region_show(mod_colours().green);
    return Command::none;
}

Command define()
{
    view_region_show(mod_colours().green);
    return view_region_define();
}

EditorMode placing(Command operation)
{
    // The operation is captured by value, because the mode is run long after this call has
    // returned. The old target is painted black before the region is drawn green, so that the
    // green wins where they overlap.
    return {operation, {}, [operation] {
                view_target_show(mod_colours().black);
                view_region_show(mod_colours().green);
                return view_region_place(operation);
            }};
}

EditorMode viewing(Command command)
{
    return {command, {}, [command] {
                // The target's outline is painted out while the view in which it was drawn still
                // holds.
                view_target_show(mod_colours().black);
                return view_run_command(command);
            }};
}

} // namespace

Command art_window_mode(ArtEditor& editor)
{
    const ModeTable modes{
        art_stay_in_group(Command::group_window),
        {Command::window_define, {}, define},
        {Command::window_rules, "WINDOW:RULES", editor.runs(art_window_rules)},
        placing(Command::window_move),
        placing(Command::window_rotate),
        placing(Command::window_copy),
        {Command::window_delete, "WINDOW:DELETE", select_for_deletion},
        {Command::window_go, {}, editor.runs(go)},
        viewing(Command::pan),
        viewing(Command::zoom_in),
        viewing(Command::zoom_out),
        viewing(Command::zoom_full),
        viewing(Command::grid_on_off),
    };
    view_region_init();
    // The second argument puts READY in the mode word, which the end of the group clears again.
    // The region is set up before the group runs and reset after it, whichever command ended it.
    const Command next = run_group(modes, [] { ui_show_mode_word("WINDOW:READY"); });
    ui_show_mode_word({});
    view_region_reset();
    editor.clear_foreground();
    return next;
}

} // namespace tessel
