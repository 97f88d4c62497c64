/*
 * Runs part placement from the checks on the job to saving the result. layout sets up the screen
 * and prepares the state, and lay_run builds the editor around it, hooks up redrawing and keys,
 * and restores the view. The command loop then runs until the user leaves, after which the parts,
 * nets, view and display switches go back to the job.
 */
#include "layout/placement/ui/placement_module.h"

#include "database/checkout.h"
#include "database/job.h"
#include "editing/ui/view.h"
#include "layout/placement/preparation.h"
#include "layout/placement/ui/drag.h"
#include "layout/placement/ui/menus.h"
#include "layout/placement/ui/picture.h"
#include "platform/ui/message_box.h"
#include "schematic/compiler/ui/back_annotate.h"
#include "shell/menus.h"
#include "shell/mode_word.h"
#include "shell/module_runtime.h"
#include "shell/module_screen.h"
#include "shell/reports/report_window.h"
#include "shell/view.h"

namespace tessel::placement {
namespace {

constexpr std::string_view error_caption = "Part placement error";

// Returns true for a key that has been dealt with, even if it had no effect, such as R with no
// part in hand.
bool lay_on_key(PlacementEditor& editor, KeyCode key)
{
    switch (key) {
    case key_escape:
        // Leaving this way must be confirmed, and the key counts as used even when the user
        // declines.
        if (escape_confirmed("Hit ESCAPE to EXIT without saving layout"))
            mod_return_to_job_menu();
        return true;
    case 'F':
    case 'f':
        lay_find_part(editor);
        return true;
    case 'R':
    case 'r':
        lay_key_rotate(editor);
        return true;
    default:
        return false;
    }
}

void restore_view()
{
    JobParameters& parameters = job_parameters();
    mod_default_layer_colours(parameters, true);

    CTessel2View& view = ui_active_view();
    view.SetXYReadout(parameters.display.xy_readout);
    view.SetLinesAtWidth(parameters.display.lines_at_width);
    view.SetShowPartPads(parameters.display.part_pads);
    view.SetShowDrillHoles(parameters.display.drill_holes);

    const SavedView home = view_home_profile();
    // A job without a saved placement view starts with the one that shows the profile.
    view_set_current(parameters.placement_view_saved ? parameters.placement_view : home);
}

void announce_unplaced_parts(PlacementEditor& editor)
{
    const int unplaced = lay_count_unplaced(editor.state);
    // Of 10 parts, 0 unplaced gives "All Placed" and 4 unplaced gives the warning. All 10 unplaced
    // gives neither, since nothing has been placed yet.
    if (unplaced == 0)
        editor.bar.lay_bar_set_text("All Placed");
    else if (unplaced < editor.state.part_count())
        show_message("There are unplaced parts", "Part Placement", MessageIcon::warning);
}

void lay_command_loop(PlacementEditor& editor)
{
    CommandHooks hooks;
    hooks.check_when(Command::lay_show_signals, [&] { return editor.state.show_signals; });
    hooks.check_when(Command::lay_show_power, [&] { return editor.state.show_power; });
    hooks.check_when(Command::lay_show_fixed, [&] { return editor.state.show_fixed; });

    const auto family = [&](ModeTable modes) {
        // The Nets rows are added to each of the two mode tables, and again to the groups below,
        // so that they work inside a group as well as outside. The table is moved into the lambda,
        // which keeps it for later runs.
        return [table = with_nets_modes(editor, std::move(modes))] { return run_group(table); };
    };
    const auto set_colours = [&] {
        // Redraws only if the dialog reports true.
        if (lay_colour_dialog(editor.colours))
            view_redraw();
    };
    const ModeTable groups{
        {Command::group_lay_parts, {}, family(lay_parts_family(editor))},
        {Command::group_lay_fix, {}, family(lay_fix_family(editor))},
        {Command::group_window, {}, [&] { return lay_window_family(editor); }},
        {Command::properties, {}, at_once([&] { lay_properties_dialog(editor.colours); })},
        {Command::set_colours, {}, at_once(set_colours)},
    };
    run_editor(with_nets_modes(editor, groups));
}

void lay_save(const PlacementEditor& editor)
{
    const PlacementState& state = editor.state;
    job_checkin_parts(state.parts);
    // The nets are turned back into references before they are checked in.
    job_checkin_nets(lay_nets_to_refs(state));

    JobParameters& parameters = job_parameters();
    lay_store_colours(editor.colours, parameters);
    parameters.placement_view = view_current();
    parameters.placement_view_saved = true;

    const CTessel2View& view = ui_active_view();
    // The whole structure is replaced, so part_labels, which is not taken from the view or the
    // state, has to be carried over explicitly or it would fall back to its default.
    parameters.display = {.lines_at_width = view.GetLinesAtWidth(),
                          .part_labels = parameters.display.part_labels,
                          .drill_holes = view.GetShowDrillHoles(),
                          .xy_readout = view.GetXYReadout(),
                          .part_pads = view.GetShowPartPads(),
                          .show_signals = state.show_signals,
                          .show_power = state.show_power,
                          .show_fixed = state.show_fixed};
    ui_show_prompt("Job saved");
}

void lay_run(PlacementState state)
{
    blk_reset();
    // The block for the profile is created after the reset and before the checkout, which fills
    // it.
    data_set_blocks().profile = blk_new();
    job_checkout_profile(data_set_blocks().profile);

    PlacementEditor editor{std::move(state)};
    // These callbacks refer to `editor`, so the scope is declared after it and ends before it.
    const EditorScope scope{{.redraw = [&] { lay_redraw(editor); },
                             .on_key = [&](KeyCode key) { return lay_on_key(editor, key); }}};
    restore_view();
    ui_show_prompt({});
    graf_bell();
    // Done before the first redraw, so that power nets which are switched on appear with current
    // connections.
    lay_update_power(editor.state);
    view_redraw();
    announce_unplaced_parts(editor);

    lay_command_loop(editor);
    lay_save(editor);
    // Back annotation follows the save and is needed only if pins or gates were swapped.
    if (!editor.state.swaps.empty())
        cir_back_annotate(editor.state.parts, editor.state.swaps);
}

void layout()
{
    mod_set_menu(MenuId::placement);
    ui_set_toolbar(ToolbarId::placement);
    mod_set_mode(ModeWord::placement);
    job_set_title("Part Placement");

    if (job().parts.empty())
        show_error("Cannot place parts.  There is no parts list", error_caption);
    else if (auto state = lay_prepare(job(), ui_show_prompt))
        lay_run(*std::move(state));
    else
        ui_report_show(error_caption, state.reason());
}

} // namespace
} // namespace tessel::placement

void tessel::layout_module(std::string_view)
{
    placement::layout();
    // Reached after an error message as well as after a normal run.
    mod_return_to_job_menu();
}
