/*
 * Keeps the one grid that the editors share, draws it as dots and carries out the Grid menu. The
 * pitch is worked out on demand from the job's mode, the zoom and any pushed pitch, while the rest
 * lives in `state`. Changes to pitch, origin or display go through `change_grid`, which paints the
 * old dots black under the old state, makes the change, and then draws the new dots and updates
 * the status panes.
 */
#include "editing/ui/grid_display.h"

#include "database/job.h"
#include "editing/ui/user_grid_dialog.h"
#include "editing/ui/view.h"
#include "graphics/screen.h"
#include "platform/scope_exit.h"
#include "shell/module_screen.h"
#include "shell/view.h"

#include <optional>

namespace tessel {
namespace {

/// The pitch is the job's own affair: see its grid mode.
struct GridState {
    bool shown = false;
    bool snap = true;
    Point origin{};
    Box bounds = world_box;
    std::optional<int> pushed_pitch{};
    std::string readout{};
};

GridState state;

struct PitchCommand {
    Command command;
    GridMode mode;
};

constexpr std::array pitch_commands{
    PitchCommand{Command::grid_inch_auto, GridMode::inch_autopitch},
    PitchCommand{Command::grid_metric_auto, GridMode::metric_autopitch},
    PitchCommand{Command::grid_inch_fixed, GridMode::fixed_tenth_inch},
    PitchCommand{Command::grid_metric_fixed, GridMode::fixed_millimetre},
    PitchCommand{Command::grid_user_defined, GridMode::user},
};

GridMode mode_in_use()
{
    const GridMode stored = job_parameters().grid_mode;
    if (state.pushed_pitch)
        return GridMode::user;
    // A stored mode outside the range above `unset` and up to `user` falls back to the automatic
    // inch pitch.
    return stored > GridMode::unset && stored <= GridMode::user ? stored : GridMode::inch_autopitch;
}

void grid_draw(ColourIndex colour)
{
    const GridLines lines = grid_line_positions(grid_current(), view_viewport(), state.bounds);
    graf_select_colour(colour);
    graf_point_grid(lines.xs, lines.ys);
}

/// Takes the dots away while `change` moves them.
template <typename Change>
void change_grid(Change change)
{
    // Has to come before `change`: erasing means drawing the same positions again in black, and
    // they are computed from the state.
    if (state.shown)
        grid_draw(mod_colours().black);
    change();
    grid_refresh();
}

void set_pushed_pitch(std::optional<int> pitch)
{
    change_grid([&] {
        // A single value, not a stack: pushing 50, then 25, then popping once returns to the job's
        // grid. Push and pop both turn snapping on.
        state.pushed_pitch = pitch;
        state.snap = true;
    });
}

void choose_pitch(GridMode mode)
{
    JobParameters& parameters = job_parameters();
    UserGrid user = parameters.user_grid;
    // Asks before the dots are touched, and on a copy, so a cancelled dialog leaves the job's grid
    // settings as they were. The other modes ask nothing.
    const bool chosen = mode != GridMode::user || grid_ask_user_pitch(user, job().metric);
    change_grid([&] {
        // Happens even after a cancelled dialog: the dots appear, snapping is on, the origin
        // returns to (0, 0) and a pushed pitch is dropped. `readout` is kept because it records
        // what the pane shows.
        state = {.shown = true, .bounds = state.bounds, .readout = state.readout};
        if (chosen) {
            parameters.grid_mode = mode;
            parameters.user_grid = user;
        }
    });
}

Command set_origin_mode(const DatumSnap& snap_datum)
{
    const ModePrompt prompt{"GRID:ORIGIN", "Click on new position for grid datum"};
    const ViewInput input = [] {
        // The read-out and the dots would suggest that this click is snapped.
        const ScopedValue unsnapped{state.snap, false};
        if (state.shown)
            grid_draw(mod_colours().black);
        return view_wait_input(Snap::off);
    }();
    // Brings the dots back, also when a command rather than a click ended the wait.
    change_grid([&] {
        if (input.clicked())
            state.origin = clamp_to_world(snap_datum ? snap_datum(input.at) : Point{input.at});
    });
    return input.clicked() ? Command::none : input.command;
}

Command measure_mode()
{
    const ModePrompt prompt{"GRID:MEASURE", "Click on first point"};
    std::optional<Point> last;
    // Uses the form without a prompt, since one shown before each click would overwrite the
    // distance. Each distance runs from the click before: (0, 0), (300, 400), (300, 500) give
    // (300, 400) and then (0, 100).
    return for_each_click([&](Point at) {
        ui_show_prompt(last ? grid_format_distance(grid_current(), at - *last) : "Click on next point");
        last = at;
    });
}

} // namespace

void grid_init()
{
    state = {};
}

Grid grid_current()
{
    return grid_at_zoom(view_zoom());
}

Grid grid_at_zoom(int zoom)
{
    const UserGrid user = state.pushed_pitch
                              ? UserGrid{UserGrid::inches, *state.pushed_pitch, *state.pushed_pitch}
                              : job_parameters().user_grid;
    return {grid_pitch_for(mode_in_use(), user, zoom), state.origin, state.snap};
}

Point grid_snap(Point point)
{
    return grid_current().snapped(point);
}

void grid_set_bounds(const Box& bounds)
{
    state.bounds = bounds;
}

bool grid_is_shown()
{
    return state.shown;
}

void grid_toggle()
{
    change_grid([] { state.shown = !state.shown; });
}

void grid_redraw()
{
    if (state.shown && !graf_is_printing())
        grid_draw(mod_colours().green);
}

void grid_update_status()
{
    ui_show_grid_info(grid_make_text(grid_current().pitch));
    ui_show_45_off(!job_parameters().auto_45);
    ui_show_snap_off(!state.snap);
    ui_show_grid_shift(state.origin != Point{});
}

void grid_refresh()
{
    grid_redraw();
    grid_update_status();
}

void grid_clear_origin()
{
    change_grid([] { state.origin = {}; });
}

void grid_push_fixed(int pitch)
{
    set_pushed_pitch(pitch);
}

void grid_pop_fixed()
{
    set_pushed_pitch(std::nullopt);
}

void grid_show_xy(Point reference)
{
    std::string readout;
    if (ui_active_view().GetXYReadout()) {
        // Moves the view's cursor itself onto the grid, so that the read-out and the cursor name
        // the same point.
        view_set_cursor(grid_snap(view_cursor()));
        readout = grid_format_xy(grid_current(), view_cursor(), reference);
    }
    // Unchanged text is not sent to the pane again. Once the view's read-out is off, the empty
    // text clears the pane a single time.
    if (readout != state.readout)
        ui_show_cursor_delta(state.readout = readout);
}

std::vector<Command> grid_menu_commands()
{
    std::vector commands{Command::grid_snap, Command::grid_auto_45, Command::grid_set_origin,
                         Command::grid_measure};
    for (const PitchCommand& row : pitch_commands)
        commands.push_back(row.command);
    return commands;
}

Command grid_run_command(Command command, const DatumSnap& snap_datum)
{
    if (command == Command::grid_set_origin)
        return set_origin_mode(snap_datum);
    if (command == Command::grid_measure)
        return measure_mode();

    const auto pitch = std::ranges::find(pitch_commands, command, &PitchCommand::command);
    if (pitch != pitch_commands.end())
        choose_pitch(pitch->mode);
    else if (command == Command::grid_snap)
        state.snap = !state.snap;
    else if (command == Command::grid_auto_45)
        job_parameters().auto_45 = !job_parameters().auto_45;
    else
        return command;
    return Command::none;
}

void grid_hook_menu(CommandHooks& hooks)
{
    // Asks `mode_in_use` and not the job, so the user-defined item is checked while a pitch is
    // pushed.
    for (const PitchCommand& row : pitch_commands)
        hooks.check_when(row.command, [row] { return mode_in_use() == row.mode; });
    hooks.check_when(Command::grid_on_off, grid_is_shown);
    hooks.check_when(Command::grid_snap, [] { return state.snap; });
    hooks.check_when(Command::grid_auto_45, [] { return job_parameters().auto_45; });
}

} // namespace tessel
