/*
 * Sets up the shared view for one editor and runs its command loops. `EditorScope` installs the
 * callbacks, `run_editor` serves the outer table, and a group runs a loop of its own through
 * `run_group`. A command that the group has no row for but the outer loop knows ends the group and
 * is returned, so the outer loop serves it next without a new wait. The key handler, the datum
 * snap and the list of outer commands are file-level state, so they belong to one editor at a
 * time.
 */
#include "editing/ui/editor.h"

#include "database/job.h"
#include "editing/ui/artwork_display.h"
#include "editing/ui/bands.h"
#include "editing/ui/grid_display.h"
#include "editing/ui/item_drawing.h"
#include "editing/ui/region_modes.h"
#include "editing/ui/view.h"
#include "graphics/screen.h"
#include "platform/scope_exit.h"
#include "shell/command_wait.h"
#include "shell/module_screen.h"

#include <algorithm>

namespace tessel {
namespace {

std::function<bool(KeyCode)> editor_keys;
DatumSnap editor_datum_snap;
/// The commands that end a group's loop because the outer loop serves them.
std::vector<Command> outer_commands;

void hook_window_menu(CommandHooks& hooks)
{
    using enum Command;
    for (const Command operation :
         {window_move, window_rotate, window_copy, window_delete, window_macro_generate})
        hooks.check_when(operation, [operation] { return view_region_command() == operation; });
    hooks.enable_when(window_go, [] { return view_region_command() != none; });
}

Command run_mode(const EditorMode& mode)
{
    if (mode.word.empty())
        return mode.run();
    const ModePrompt prompt{mode.word};
    // The end of the mode before this one has taken the menu's check mark away.
    mod_set_last_command(mode.command);
    return mode.run();
}

bool is_among(Command command, const std::vector<Command>& commands)
{
    return std::ranges::find(commands, command) != commands.end();
}

/// The command that a mode ends with is served as if it had just arrived.
Command serve(const ModeTable& modes, const std::vector<Command>& ends,
              const std::function<void()>& before_each)
{
    // `none` and `click` leave nothing to serve and lead to a wait. A mode that returns its own
    // command is run again at once.
    for (Command command = Command::none;;) {
        if (before_each)
            before_each();
        if (!is_command(command))
            command = wait_for_command();

        if (const auto mode = std::ranges::find(modes, command, &EditorMode::command); mode != modes.end())
            command = run_mode(*mode);
        else if (is_among(command, ends))
            return command;
        else if (view_is_command(command))
            command = view_run_command(command);
        else
            command = Command::none;
    }
}

Command run_grid_group()
{
    ModeTable modes;
    for (const Command command : grid_menu_commands())
        modes.push_back({command, {}, [command] { return grid_run_command(command, editor_datum_snap); }});
    // Switching snap or auto-45 does not touch the status panes itself; this callback shows the
    // change before the next wait.
    return run_group(modes, grid_update_status);
}

} // namespace

EditorScope::EditorScope(EditorSetup setup)
{
    mod_init_graphics();
    mod_load_display_colours();
    view_set_sizes(job_parameters());
    view_set_draw_style(false);
    view_region_reset();
    grid_init();

    view_rules() = std::move(setup.view);
    editor_keys = std::move(setup.on_key);
    editor_datum_snap = std::move(setup.snap_datum);
    view_set_redraw_callback(std::move(setup.redraw));
    mod_set_move_callback(editor_on_pointer_move);

    grid_hook_menu(hooks_);
    hook_window_menu(hooks_);
}

EditorScope::~EditorScope()
{
    // Goes first, because this callback reads the key handler and the view rules that are reset
    // below.
    mod_set_move_callback({});
    rb_set_shape({});
    editor_keys = {};
    editor_datum_snap = {};
    view_rules() = board_view_rules();
    view_set_overlay({});
    view_set_sizes(job_parameters());
    graf_mode_off();
    ui_clear_indicators();
}

void editor_on_pointer_move(Point pixel)
{
    view_set_cursor(view_px_to_world(pixel));
    // May move the cursor onto the grid, so it has to follow `view_set_cursor`.
    grid_show_xy(view_rules().readout_origin());

    const KeyCode key = vdu_poll_key();
    if (key == key_none)
        return;
    rb_end();
    if (!editor_keys || !editor_keys(key))
        view_handle_key(key);
    // The band callback is fetched only now, so that a shape set by the key handler is the one
    // that appears.
    rb_begin(mod_band_callback(), mod_colours().green, mod_move_callback());
}

std::function<Command()> at_once(std::function<void()> action)
{
    return [action = std::move(action)] {
        action();
        return Command::none;
    };
}

Command run_editor(const ModeTable& groups, const std::vector<Command>& exits)
{
    ModeTable rows = groups;
    // Added behind the caller's rows; the search takes the first match, so a caller's own row for
    // this command would win.
    rows.push_back({Command::group_grid, {}, run_grid_group});

    // With the default exit, `close` inside a group ends that loop through this list and then the
    // outer one through `exits`.
    const ScopedValue outer{outer_commands, exits};
    for (const EditorMode& row : rows)
        outer_commands.push_back(row.command);
    return serve(rows, exits, {});
}

Command run_group(const ModeTable& modes, const std::function<void()>& before_each)
{
    return serve(modes, outer_commands, before_each);
}

} // namespace tessel
