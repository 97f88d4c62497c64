// The picture of the board that the artwork editor and the routers share, on the screen and on paper.
// It finds its data through `data_set_blocks()`.
#pragma once

#include "database/item.h"
#include "database/parts.h"
#include "editing/ui/editor.h"

#include <array>
#include <functional>

namespace tessel {

/// Where the two-layer router keeps the boundary of a copper fill.
constexpr int view_scratch_block = 30;

struct LayerVisibility {
    std::array<bool, layer_count> layers{};
    bool routes = true;
    bool fixed_highlight = false;
};
LayerVisibility& view_visibility();

/// From the job's layer colours; when these show no layer, all are shown.
void view_init_layer_visibility();

/// Gives the blocks of the layers and of the route list the job's colours.
void view_block_colours_from_job();

/// The set-up of an editor of the artwork: this redraw, the board's view rules, F4 to redraw, and a grid
/// datum that snaps to any layer's vertices.
EditorSetup artwork_display_setup();

/// Once the `EditorScope` exists and the data is checked out: default colours where the job has none, block
/// colours, layer visibility, the saved view or else the home view, and the first redraw.
void view_init_artwork();

/// The view that the artwork and the profile open with: the one kept in the job, else the home view.
void view_restore_artwork_view();
void view_save_artwork_view();
/// Sets the View menu's switches as the job remembers them; Part Pads goes off.
void view_restore_display_flags();
/// Makes the job remember the view, those switches and which layers are visible.
void view_save_artwork_display();

void view_redraw_artwork();

/// What the module draws over the layers, until the editor ends. Turns the fixed highlight off.
void view_set_overlay(std::function<void()> overlay);
/// The scratch block in yellow as the overlay.
void view_set_router_overlay(bool fixed_highlight);

void view_draw_scratch_block(ColourIndex colour);
void view_draw_routes(ColourIndex colour);

/// The fixed copper that the router is given: in `colour`, or with `restore` in its layers' colours again.
/// Copper fill always takes `colour`.
void view_draw_fixed_items(ColourIndex colour, bool restore = false);

/// With exclusive-or, so a second call takes them away.
void view_draw_error_flags();

constexpr int min_label_zoom = 4;
void view_draw_part_label(const PartRecord& part, ColourIndex colour);
void view_draw_part_labels(ColourIndex colour);

/// The board profile without its rout path, in thin white lines.
void view_draw_profile();

} // namespace tessel
