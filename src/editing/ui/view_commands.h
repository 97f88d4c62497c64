// Pan, Zoom In, Zoom Out and Full, from the menu and from the keyboard.
#pragma once

#include "editing/viewport.h"
#include "graphics/keys.h"
#include "shell/commands.h"

#include <functional>

namespace tessel {

/// Where the editors differ in how they move about.
struct ViewRules {
    /// What Full shows.
    std::function<SavedView()> home;
    /// What is shown at the lowest zoom, wherever the user points; when empty the view centres as ever.
    std::function<SavedView()> widest{};
    std::function<int()> lowest_zoom = [] { return min_zoom; };
    int highest_zoom = max_zoom;
    bool right_click_zooms_twice = true;
    /// What the X and Y read-out counts from.
    std::function<Point()> readout_origin = [] { return Point{}; };
};

/// Full is the board profile; the lowest zoom shows the whole coordinate space.
ViewRules board_view_rules();
/// For the library editors: Full is zoom 5 about the datum, from which the read-out counts.
ViewRules datum_view_rules(std::function<Point()> datum);
/// For the schematic: Full is the sheet, and there is no zooming out beyond it.
ViewRules sheet_view_rules(std::function<Box()> sheet);

/// `EditorScope` sets these.
ViewRules& view_rules();
void view_set_redraw_callback(std::function<void()> redraw);

/// Draws the whole picture anew.
void view_redraw();

/// Fits the job's home view to the board profile, and returns it.
SavedView view_home_profile();

/// Brings a point to the middle of the window, keeping the origin on the grid. Doesn't redraw.
void view_centre_on(Point world);

/// These redraw. The steps centre on the cursor, and do nothing at the end of the zoom range.
void view_pan_to(Point world);
void view_pan_to_cursor();
void view_zoom_in_step();
void view_zoom_out_step();
void view_full();

/// The four View commands and Grid/On/Off.
bool view_is_command(Command command);
/// Returns the command that ended it, or `Command::none`.
Command view_run_command(Command command);

/// Space pans, G shows or hides the grid, F1 and F2 zoom, F3 is Full. Other keys do nothing.
void view_handle_key(KeyCode key);

} // namespace tessel
