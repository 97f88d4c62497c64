/*
 * Runs an artwork editing session from setup to save. `art_module` sets the menu, toolbar and
 * mode, then `edit_artwork` builds the bars, the editor and the hooks and stays in the command
 * loop until it ends. The board is then written to the job, and the module returns to the job
 * menu. The same save function serves the save hooks during the session, while Escape offers a way
 * out without saving.
 */
#include "layout/artwork/ui/artwork_module.h"

#include "database/item_transform.h"
#include "database/job.h"
#include "editing/ui/artwork_display.h"
#include "editing/ui/colour_dialogs.h"
#include "editing/ui/negative_coordinates.h"
#include "editing/ui/printing/editor_printing.h"
#include "layout/artwork/ui/edit_bars.h"
#include "layout/artwork/ui/groups.h"
#include "shell/command_hooks.h"
#include "shell/menus.h"
#include "shell/mode_word.h"
#include "shell/module_runtime.h"

namespace tessel {
namespace {

void art_save_to_job(ArtBoard& board)
{
    ui_show_prompt("Saving artwork:");
    board.check_in();
    view_save_artwork_display();
    // The parts list is written only if the session changed it.
    if (board.parts_changed()) {
        ui_show_prompt("Saving partslist:");
        board.check_in_parts();
    }
}

void leave_if_confirmed()
{
    if (escape_confirmed("Hit ESCAPE to EXIT without saving artwork"))
        mod_return_to_job_menu();
}

EditorSetup editor_setup(const ArtEditor& editor)
{
    EditorSetup setup = artwork_display_setup();
    // Refers to the editor, which must therefore outlive the setup and the scope made from it.
    setup.redraw = [&editor] { editor.redraw(); };
    // The display's own handler is copied out first, because this assignment replaces it.
    setup.on_key = [display_key = setup.on_key](KeyCode key) {
        if (key == key_escape)
            leave_if_confirmed();
        // Escape counts as handled even if the user declines to leave, so it does not reach the
        // display's handler.
        return key == key_escape || display_key(key);
    };
    return setup;
}

void edit_layer_properties()
{
    if (!col_edit_layer_colours())
        return;
    // The swatches in the bars do not follow the job by themselves, so they are repainted along
    // with the view.
    art_bar_colours_from_job();
    view_redraw();
}

void art_command_loop(ArtEditor& editor)
{
    // The Enter group works from the bars alone, so it is not bound to the editor.
    run_editor({
        {Command::set_colours, {}, at_once(edit_layer_properties)},
        {Command::group_mroute, {}, editor.runs(art_mroute_mode)},
        {Command::group_art_parts, {}, editor.runs(art_parts_mode)},
        {Command::group_enter, {}, art_enter_mode},
        {Command::group_amend, {}, editor.runs(art_amend_mode)},
        {Command::group_art_text, {}, editor.runs(art_text_mode)},
        {Command::group_window, {}, editor.runs(art_window_mode)},
        {Command::group_hilight, {}, editor.runs(art_highlight_mode)},
    });
}

void edit_artwork()
{
    // The order of these locals matters. The bars come first and go last, as the commands read
    // them, and the editor outlives the save hooks and the scope that refer to it.
    const ArtEditBars bars;
    ArtEditor editor;
    const bool clamped = geo_clamp_negative(layer_blocks(art_first_layer_block));
    const ScopedSaveHooks save_hooks{[&] { art_save_to_job(editor.board); }, [] { ui_show_prompt({}); }};

    CommandHooks hooks;
    hooks.on(Command::print, print_artwork);

    const EditorScope scope{editor_setup(editor)};
    view_restore_display_flags();
    view_set_overlay([&] { editor.art_draw_highlights(); });
    view_init_artwork();
    // The bars were made with unpainted swatches, so they get the job's colours here.
    art_bar_colours_from_job();
    // The clamping was done before the screen was set up; the user is told now that the artwork
    // can be seen.
    if (clamped)
        geo_warn_negative();

    art_command_loop(editor);
    // Reached when the loop ends normally, so closing the editor saves without asking.
    art_save_to_job(editor.board);
}

} // namespace

void art_module(std::string_view)
{
    mod_set_menu(MenuId::artwork_editor);
    ui_set_toolbar(ToolbarId::artwork_editor);
    mod_set_mode(ModeWord::artwork_editor);
    job_set_title("Artwork Editor");
    edit_artwork();
    ui_show_prompt("Job saved");
    mod_return_to_job_menu();
}

} // namespace tessel
