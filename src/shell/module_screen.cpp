#include "shell/module_screen.h"

#include "database/parameters.h"
#include "graphics/drawing.h"
#include "graphics/input.h"
#include "graphics/screen.h"

#include <QCoreApplication>

#include <algorithm>

namespace tessel {
namespace {

/// A request to lay out climbs one level each time: from a bar's contents to the bar to the frame.
constexpr int layout_depth = 3;

NamedColours module_colours;
ViewMargins view_margins;

} // namespace

void mod_init_graphics()
{
    // Qt lays new bars out later, but the module is about to fit its drawing to the view's size.
    for (int level = 0; level < layout_depth; ++level)
        QCoreApplication::sendPostedEvents();
    // The menu modules take no keys, and an Escape left over from them would start leaving an editor.
    vdu_reset_input();
    graf_mode_on();
    mod_set_view_margins({});
    graf_set_redraw(mod_clear_view);
}

void mod_load_display_colours()
{
    module_colours = graf_inq_screen().named;
}

const NamedColours& mod_colours()
{
    return module_colours;
}

void mod_default_layer_colours(JobParameters& parameters, bool only_when_unset)
{
    constexpr size_t router_track_layer = 3;
    constexpr size_t fixed_track_layer = 0;

    auto& layers = parameters.layer_colours;
    if (only_when_unset && std::ranges::any_of(layers, [](LayerColour layer) { return layer.colour != 0; }))
        return;
    for (size_t layer = 0; layer < layers.size(); ++layer)
        layers[layer].colour = graf_inq_screen().layer_colours[layer];
    parameters.router_track_colour = layers[router_track_layer].colour;
    parameters.fixed_track_colour = layers[fixed_track_layer].colour;
}

void mod_clear_view()
{
    mod_set_view_margins({});
    graf_set_xor(false);
    if (graf_is_printing())
        return;
    const GrafScreen& screen = graf_inq_screen();
    graf_select_colour(screen.named.black);
    graf_fill_solid();
    graf_fill_rect({0, 0}, screen.width + 1, screen.height + 1);
}

Box mod_window_rect()
{
    return {{0, 0}, {graf_inq_screen().width, graf_inq_screen().height}};
}

Box mod_view_rect()
{
    const GrafScreen& screen = graf_inq_screen();
    return {{view_margins.left, view_margins.bottom},
            {screen.width - view_margins.right, screen.height - view_margins.top}};
}

void mod_set_view_margins(const ViewMargins& margins)
{
    view_margins = margins;
    mod_apply_clip(ClipTo::view_area);
}

void mod_apply_clip(ClipTo area)
{
    // The empty box goes on meaning the whole window when that grows during a wait.
    graf_set_clip(area == ClipTo::view_area ? mod_view_rect() : Box{});
}

} // namespace tessel
