// What a graphic module needs of the screen: its set-up, the named colours, and the view area.
#pragma once

#include "geometry/point.h"
#include "graphics/colours.h"

namespace tessel {

struct JobParameters;

/// The first step of every graphic module: graphics mode, no margins and a blank picture.
/// Control bars docked before it have taken their room from the view when it returns.
void mod_init_graphics();

/// Copies the drawing layer's named colours into `mod_colours`.
void mod_load_display_colours();

/// The colours that modules draw with.
const NamedColours& mod_colours();

/// Gives the sixteen layers and the routers' two kinds of track the display's colours, keeping each layer's
/// visibility. With `only_when_unset`, parameters that have any layer colour are left alone.
void mod_default_layer_colours(JobParameters& parameters, bool only_when_unset);

/// Removes the margins and, unless a page is being printed, fills the window with black.
void mod_clear_view();

/// The whole drawing area, in drawing coordinates.
Box mod_window_rect();

/// The view area: the drawing area less the margins.
Box mod_view_rect();

/// Pixels along the window's edges that a module keeps for a panel.
struct ViewMargins {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
};

/// Also clips drawing to the new view area.
void mod_set_view_margins(const ViewMargins& margins);

enum class ClipTo { window, view_area };

void mod_apply_clip(ClipTo area);

} // namespace tessel
