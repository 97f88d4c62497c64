/*
 * Runs an editing session on the board profile. The job's profile is split into a block per usage,
 * the shape modes work on those blocks, and at the end their contents are merged, chained and
 * checked in to the job. Redrawing reads the blocks rather than the job, so edits show at once.
 * The usage bar links the parts together: it decides which block new shapes go to and shows the
 * mode word.
 */
#include "layout/profile/ui/profile_editor.h"

#include "database/checkout.h"
#include "database/job.h"
#include "database/pins.h"
#include "editing/ui/artwork_display.h"
#include "editing/ui/grid_display.h"
#include "editing/ui/item_drawing.h"
#include "editing/ui/shape_modes.h"
#include "editing/ui/view.h"
#include "layout/profile/profile_chains.h"
#include "layout/profile/profile_usages.h"
#include "layout/profile/ui/usage_bar.h"
#include "platform/scope_exit.h"
#include "shell/menus.h"
#include "shell/mode_word.h"
#include "shell/module_runtime.h"
#include "shell/module_screen.h"
#include "shell/view.h"

namespace tessel {
namespace {

// Keep-outs and items of an unknown usage share yellow.
ColourIndex prof_usage_colour(int usage)
{
    if (usage == profile_outline_index)
        return mod_colours().cyan;
    return usage == profile_rout_index ? mod_colours().magenta : mod_colours().yellow;
}

// Shows the pads as a guide to where the parts lie. A part without a position or a known outline
// has nowhere to draw them and is passed over.
void prof_draw_part_pads()
{
    for (const PartRecord& part : job().parts) {
        const OutlineRecord* outline = job_find_outline_rec(job().outlines, part.outline);
        if (!part.has_position() || !outline)
            continue;
        // Pins are numbered from 1, so the last one equals the pad count.
        for (int pin = 1; pin <= outline->pad_count(); ++pin) {
            const auto pad = place_pin(part, *outline, pin);
            // The layer indexes the colour table below, so a pad on a layer beyond the table is
            // left out.
            if (pad && pad->layer < layer_count)
                view_draw_item_coloured(make_pad(pad->style.kind, pad->style.size_index, pad->position),
                                        job_parameters().layer_colours[pad->layer].colour);
        }
    }
}

// Redraws everything from a cleared view, with the part pads last and so on top of the profile,
// and only while the view has them switched on.
void prof_redraw()
{
    mod_clear_view();
    for (const Item& item : prof_merge_usage()) {
        graf_select_plane_colour(prof_usage_colour(item.size_index));
        view_draw_item(item);
    }
    grid_refresh();
    graf_select_colour(mod_colours().magenta);
    view_draw_datum(profile_datum);
    if (ui_active_view().GetShowPartPads())
        prof_draw_part_pads();
}

Command prof_outline_family(ProfileUsageBar& bar)
{
    const ShapeEditing shapes{
        .target = {.block = [&] { return prof_usage_block(bar.prof_get_usage()); },
                   .size_index = [&] { return bar.prof_get_usage(); },
                   .switches_mid_line = true},
        .delete_prompt = "Click an profile feature to be deleted",
    };
    ModeTable modes = shape_modes(shapes, {.add_line = {Command::profile_add_line, "ADDLINE"},
                                           .add_circle = {Command::profile_add_circle, "ADDCIRC"},
                                           .add_arc = {Command::profile_add_arc, "ADDARC"},
                                           .delete_feature = {Command::profile_delete_line, "DELETE"},
                                           .add_point = {Command::profile_add_point, "ADDPNT"},
                                           .delete_point = {Command::profile_delete_point, "DELPNT"},
                                           .move_point = {Command::profile_move_point, "MOVPNT"},
                                           .adjust_arc = {Command::profile_adjust_arc, "ARCADJ"}});
    for (EditorMode& mode : modes) {
        // The captures are made before the assignment, so `run` is the mode's own function and the
        // wrapper doesn't call itself.
        mode.run = [&bar, word = mode.word, run = mode.run] {
            bar.prof_show_mode(word);
            // However the mode ends, the bar must forget its word, or a later change of usage
            // would show a mode that is no longer running.
            const ScopeExit ended{[&] { bar.forget_mode(); }};
            return run();
        };
    }
    return run_group(modes);
}

// The order matters: the blocks are filled before the redraw function is installed and first used,
// since that function draws from them. `bar` is declared first and so outlives the editor scope
// and the modes that refer to it.
void prof_run()
{
    ProfileUsageBar bar;
    blk_reset();
    prof_split_usage(job().profile);
    data_set_blocks().first_layer = 0;
    data_set_blocks().profile = prof_usage_block(profile_outline_index);

    // The part pads take their layers' colours, which a job that no other board editor has opened lacks.
    mod_default_layer_colours(job_parameters(), true);
    CTessel2View& view = ui_active_view();
    // A reference into the job, so the settings written through it after editing are there for the
    // next session.
    SavedDisplayFlags& display = job_parameters().display;
    view.SetLinesAtWidth(false);
    view.SetShowPartPads(display.part_pads);
    view.SetXYReadout(display.xy_readout);

    const EditorScope editor{{.redraw = prof_redraw, .snap_datum = prof_datum_snap}};
    for (const int usage : {profile_outline_index, profile_keepout_index, profile_rout_index})
        block_colour(prof_usage_block(usage)) = prof_usage_colour(usage);
    view_restore_artwork_view();
    view_redraw();

    // Holds control until the user leaves the editor; what follows keeps the results.
    run_editor({{Command::group_profile, {}, [&] { return prof_outline_family(bar); }}});

    view_save_artwork_view();
    display.part_pads = view.GetShowPartPads();
    display.xy_readout = view.GetXYReadout();
    // Chaining is left until now because edits can add, delete or move items anywhere in a run.
    job_checkin_profile(prof_chain_all(prof_merge_usage()));
}

} // namespace

// The menu, toolbar and title have to be in place before `prof_run`, which comes back only when
// editing is over.
void profed_module(std::string_view)
{
    mod_set_menu(MenuId::profile_editor);
    ui_set_toolbar(ToolbarId::profile_editor);
    mod_set_mode(ModeWord::profile_editor);
    job_set_title("Board Profile Editor");
    prof_run();
    mod_return_to_job_menu();
}

} // namespace tessel
