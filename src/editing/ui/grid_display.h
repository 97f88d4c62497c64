// The grid that the editors share: its state, its dots, its status panes and the Grid menu.
#pragma once

#include "editing/grid.h"
#include "editing/ui/editor.h"

namespace tessel {

/// Hidden, snapping, with the origin at (0, 0) and the job's grid mode. `EditorScope` calls it.
void grid_init();

/// The grid as it is at the current zoom.
Grid grid_current();
Grid grid_at_zoom(int zoom);
Point grid_snap(Point point);

/// Keeps the dots to a sheet.
void grid_set_bounds(const Box& bounds);

bool grid_is_shown();
void grid_toggle();
/// Draws the dots if they are shown.
void grid_redraw();
void grid_update_status();
/// What a redraw ends with: the dots, and the status panes for the new zoom.
void grid_refresh();

/// Puts the origin back at (0, 0).
void grid_clear_origin();

/// A fixed inch grid until `grid_pop_fixed`. The job's own grid settings are not touched.
void grid_push_fixed(int pitch);
void grid_pop_fixed();

/// Shows the cursor's position relative to `reference`, if the view has the read-out on.
void grid_show_xy(Point reference = {});

/// The commands that follow `Command::group_grid`.
std::vector<Command> grid_menu_commands();

/// Runs a command of the Grid menu; returns the command that ended it, or `Command::none`. Any other
/// command comes back as it is.
Command grid_run_command(Command command, const DatumSnap& snap_datum = {});

/// Checks the Grid menu's items after the grid's state.
void grid_hook_menu(CommandHooks& hooks);

} // namespace tessel
