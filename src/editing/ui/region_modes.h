// The region of the Window menus: framing it, placing its target, and the frames that show both.
// The editors do the work on what lies inside.
#pragma once

#include "editing/region.h"
#include "editing/viewport.h"
#include "graphics/colours.h"
#include "shell/commands.h"

namespace tessel {

/// Places a small region in the view and shows it in yellow, with no target and no operation pending.
void view_region_init();
/// Forgets the frames and the operation without drawing. `EditorScope` calls it.
void view_region_reset();

Box view_region();
RegionTarget view_target();
bool view_region_contains(Point point);

/// After an operation. It doesn't draw: hide the frames first, or redraw.
void view_set_region(const Box& region);

/// The operation that Window/Go would carry out: `Command::window_move` and its like, or `Command::none`.
Command view_region_command();
void view_region_set_command(Command command);

/// Black hides a frame.
void view_region_show(ColourIndex colour);
void view_target_show(ColourIndex colour);
void view_region_hide_all();
/// Draws the frames again in a picture that has lost them.
void view_region_redraw();

/// The modes return the command that ended them.
Command view_region_define();

/// Shows the region in green and makes `operation` (delete, or generate a macro) the pending one.
Command view_region_wait(Command operation = Command::window_delete);

/// Each click places the target within `limits` and makes `operation` (move, copy or rotate) the pending one.
Command view_region_place(Command operation, const Box& limits = world_box);

} // namespace tessel
