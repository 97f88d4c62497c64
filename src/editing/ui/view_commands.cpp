/*
 * Moves the shared view for menu commands and keys, within the limits that `view_rules()` holds
 * for the current editor. A zoom step sets the new level first and then pans to the cursor, which
 * picks a new origin on the grid and redraws. Pan and the two zooms are modes that wait for clicks
 * until another command arrives, while Full and the grid switch finish at once. The rules are
 * functions for the most part, called at each use, so they follow changes in the window, sheet or
 * datum.
 */
#include "editing/ui/view_commands.h"

#include "database/blocks.h"
#include "database/job.h"
#include "editing/ui/grid_display.h"
#include "editing/ui/input.h"
#include "editing/ui/view.h"
#include "graphics/screen.h"
#include "shell/command_queue.h"
#include "shell/module_screen.h"

#include <utility>

namespace tessel {
namespace {

constexpr int library_lowest_zoom = 1;
// Zoom 5 shows 4 thou per pixel.
constexpr int library_home_zoom = 5;
constexpr int sheet_highest_zoom = 6;
constexpr int pixels_spare_over_sheet = 30;

Point view_area_size()
{
    const Box area = mod_view_rect();
    return {area.width(), area.height()};
}

/// The view that has `target` in the middle, and its origin on the grid of that zoom level.
SavedView centred_on(Point target, Viewport view)
{
    // The grid depends on the zoom, so a new level must be set before centring.
    const Grid grid = grid_at_zoom(view.zoom);
    const Point middle = grid.snapped(view.to_world({view.size.x / 2, view.size.y / 2}));
    // Shifts the origin by the distance from the old middle to the target. With the origin at (0,
    // 0), the middle at (400, 300) and the target at (1000, 500), it becomes (600, 200). Snapping
    // may leave the target slightly off the middle.
    return {grid.snapped(view.origin + target - middle), view.zoom};
}

SavedView sheet_view(const Box& sheet)
{
    const Point size = view_area_size();
    // Only the zoom is taken from the fit, because its origin belongs to the reduced height.
    const int zoom = view_fitting(sheet, size - Point{0, pixels_spare_over_sheet}).zoom;
    // With the sheet's centre as origin, half a window down and left is the corner wanted. At zoom
    // 3 a pixel is 16 thou, so an 800 by 600 window starts (6400, 4800) before the centre.
    return {Viewport{sheet.centre(), zoom}.to_world({-size.x / 2, -size.y / 2}), zoom};
}

void show(const SavedView& view)
{
    view_set_current(view);
    view_redraw();
}

/// How far the zoom can still go in (+1) or out (-1).
int levels_left(int direction)
{
    // Negative when the zoom lies outside the rules, since `view_set_zoom` clamps only to the
    // general range.
    return direction > 0 ? view_rules().highest_zoom - view_zoom() : view_zoom() - view_rules().lowest_zoom();
}

void zoom_at_cursor(int direction, int levels)
{
    if (levels_left(direction) <= 0)
        return;
    // A double step stops at the limit: two levels in from 5, with 6 the highest, gives 6.
    view_set_zoom(view_zoom() + direction * std::min(levels, levels_left(direction)));
    view_pan_to_cursor();
}

Command zoom_mode(int direction)
{
    while (levels_left(direction) > 0) {
        const ViewInput input = view_wait_input();
        // Anything but a click ends the mode, and its command is handed back for the caller to
        // run.
        if (!input.clicked())
            return input.command;
        zoom_at_cursor(direction, input.right() && view_rules().right_click_zooms_twice ? 2 : 1);
    }
    return Command::none;
}

} // namespace

ViewRules board_view_rules()
{
    return {.home = view_home_profile, .widest = [] { return view_home_world(view_area_size()); }};
}

ViewRules datum_view_rules(std::function<Point()> datum)
{
    // Copies `datum`, which is moved into `readout_origin` below.
    const auto home = [datum] {
        return centred_on(datum(), {{}, library_home_zoom, mod_window_rect().high});
    };
    return {.home = home,
            .lowest_zoom = [] { return library_lowest_zoom; },
            .right_click_zooms_twice = false,
            .readout_origin = std::move(datum)};
}

ViewRules sheet_view_rules(std::function<Box()> sheet)
{
    // Shared by three rules, so the lowest zoom is the one at which the sheet just fits, worked
    // out anew each time.
    const auto home = [sheet = std::move(sheet)] { return sheet_view(sheet()); };
    return {.home = home,
            .widest = home,
            .lowest_zoom = [home] { return home().zoom; },
            .highest_zoom = sheet_highest_zoom};
}

ViewRules& view_rules()
{
    // Board rules apply until a caller assigns others through the reference.
    static ViewRules rules = board_view_rules();
    return rules;
}

void view_set_redraw_callback(std::function<void()> redraw)
{
    graf_set_redraw(std::move(redraw));
}

void view_redraw()
{
    graf_repaint();
}

SavedView view_home_profile()
{
    // Also stores the result in the job. An empty profile gives the origin (0, 0) at zoom 4.
    return job_parameters().home_view = view_home_extents(items(data_set_blocks().profile), view_area_size());
}

void view_centre_on(Point world)
{
    view_set_current(centred_on(world, view_viewport()));
}

void view_pan_to(Point world)
{
    view_centre_on(world);
    view_redraw();
}

void view_pan_to_cursor()
{
    // Zooming out to the last level also ends here, and then the cursor position no longer
    // matters.
    if (view_rules().widest && levels_left(-1) <= 0)
        show(view_rules().widest());
    else
        view_pan_to(view_cursor());
}

void view_zoom_in_step()
{
    zoom_at_cursor(+1, 1);
}

void view_zoom_out_step()
{
    zoom_at_cursor(-1, 1);
}

void view_full()
{
    show(view_rules().home());
}

bool view_is_command(Command command)
{
    // Relies on the order of `Command`: whatever is listed between these two counts as a view
    // command.
    return command >= Command::grid_on_off && command <= Command::zoom_full;
}

Command view_run_command(Command command)
{
    const ModePrompt panes{""};
    // Clearing the mode word took the menu's mark away; the command carries it while it runs.
    mod_set_last_command(command);
    const auto announce = [](std::string_view word, std::string_view prompt) {
        ui_show_mode_word(word);
        ui_show_prompt(prompt);
    };
    switch (command) {
    case Command::pan:
        announce("VIEW:PAN", "Left button to centre display on cursor position");
        return for_each_click([](Point) { view_pan_to_cursor(); });
    case Command::zoom_in:
        announce("VIEW:ZOOM", "Click left/right buttons to zoom in 1 or 2 levels");
        return zoom_mode(+1);
    case Command::zoom_out:
        announce("VIEW:REDUCE", "Click left/right buttons to zoom out 1 or 2 levels");
        return zoom_mode(-1);
    case Command::zoom_full:
        view_full();
        return Command::none;
    case Command::grid_on_off:
        grid_toggle();
        return Command::none;
    default:
        return Command::none;
    }
}

void view_handle_key(KeyCode key)
{
    switch (key) {
    case ' ':
        return view_pan_to_cursor();
    case 'G':
    case 'g':
        return grid_toggle();
    case key_f1:
        return view_zoom_in_step();
    case key_f2:
        return view_zoom_out_step();
    case key_f3:
        return view_full();
    default:
        return;
    }
}

} // namespace tessel
