/*
 * Draws the placement from the editor's state, one kind of item over another. lay_redraw clears
 * the view and calls the drawing steps in order, so what comes later covers what came before. The
 * net steps select a colour and leave the filtering and the lines to draw_nets. Modes also call
 * lay_draw_outline by itself, to recolour one part without a full redraw.
 */
#include "layout/placement/ui/picture.h"

#include "database/job.h"
#include "database/pins.h"
#include "editing/ui/artwork_display.h"
#include "editing/ui/grid_display.h"
#include "editing/ui/item_drawing.h"
#include "editing/ui/projection.h"
#include "editing/ui/region_modes.h"
#include "editing/ui/view.h"
#include "layout/placement/rats_nest.h"
#include "shell/module_screen.h"
#include "shell/view.h"

namespace tessel::placement {
namespace {

// Draws in the colour already selected, so callers select one first. The links of each wanted net
// are worked out anew on each call and so follow parts that have moved.
template <typename Wanted>
void draw_nets(const PlacementState& state, Wanted wanted)
{
    const Projection view;
    for (const Net& net : state.nets) {
        if (!wanted(net))
            continue;
        for (const Link& link : lay_span_net(state, net))
            view.line(link.from, link.to);
    }
}

void lay_draw_signal_nets(const PlacementEditor& editor)
{
    graf_select_plane_colour(editor.colours[ColourItem::signal_nets]);
    draw_nets(editor.state, [](const Net& net) { return !net.is_power(); });
}

void lay_draw_power_nets(const PlacementEditor& editor)
{
    graf_select_plane_colour(editor.colours[ColourItem::power_nets]);
    draw_nets(editor.state, [](const Net& net) { return net.is_power(); });
}

void lay_draw_part_nets(const PlacementEditor& editor, int part)
{
    const PlacementState& state = editor.state;
    // The highlight overrides Show Signals only; power nets of the part still depend on Show
    // Power.
    const bool with_signals = state.show_signals || editor.emphasis.highlight;
    graf_select_colour(editor.colours[editor.emphasis.nets_colour]);
    draw_nets(state, [&](const Net& net) {
        return (net.is_power() ? state.show_power : with_signals) && net.touches(part);
    });
}

void draw_outlines(const PlacementEditor& editor)
{
    const PlacementState& state = editor.state;
    for (int part = 0; part < state.part_count(); ++part) {
        const bool marked_fixed = state.show_fixed && state.parts[part].fixed;
        if (state.parts[part].placed)
            lay_draw_outline(editor, part,
                             marked_fixed ? ColourItem::fixed_outlines : ColourItem::normal_outlines);
    }
}

void lay_draw_all_pads(const PlacementState& state)
{
    // Pads are first sorted by layer over all placed parts, so that each layer needs its colour
    // selected only once.
    ArtworkLayers pads;
    for (int part = 0; part < state.part_count(); ++part) {
        for (const OutlinePad& pad : state.outline_of(part).pads) {
            if (!state.parts[part].placed || !pad.used())
                continue;
            // The layer indexes the lists below, so a pad whose layer is out of range is dropped.
            if (const auto [at, layer, style] = place_pad(state.parts[part], pad); layer < layer_count)
                pads[layer].push_back(make_pad(style.kind, style.size_index, at));
        }
    }
    const ScopedDrawStyle filled{{.pads_filled = true}};
    for (int layer = 0; layer < layer_count; ++layer) {
        graf_select_plane_colour(job_parameters().layer_colours[layer].colour);
        view_draw_items(pads[layer]);
    }
    // Holes come after the pads of all layers, so that no pad covers them.
    view_draw_holes_list(pads[drilled_layer]);
}

void draw_references(const PlacementEditor& editor)
{
    graf_select_colour(mod_colours().green);
    for (int part = 0; part < editor.state.part_count(); ++part) {
        if (const PartRecord& record = editor.state.parts[part]; record.placed)
            view_draw_label(editor.reference(part), record.position);
    }
}

void draw_emphasis(const PlacementEditor& editor)
{
    const Emphasis& emphasis = editor.emphasis;
    // The nets go first, so that the bold outline and then the overlay lie on top.
    if (emphasis.nets_of)
        lay_draw_part_nets(editor, *emphasis.nets_of);
    if (emphasis.bold_part)
        lay_draw_outline(editor, *emphasis.bold_part, ColourItem::bold_outlines);
    if (emphasis.overlay) {
        // Lets an overlay change colour and dash without affecting the references drawn after it.
        const DrawStateScope pen;
        emphasis.overlay();
    }
}

} // namespace

void lay_redraw(const PlacementEditor& editor)
{
    mod_clear_view();
    view_draw_profile();
    if (editor.state.show_signals)
        lay_draw_signal_nets(editor);
    if (editor.state.show_power)
        lay_draw_power_nets(editor);
    draw_outlines(editor);
    if (ui_active_view().GetShowPartPads())
        lay_draw_all_pads(editor.state);
    draw_emphasis(editor);
    // Below this zoom the references are left out.
    if (view_zoom() >= min_label_zoom)
        draw_references(editor);
    view_region_redraw();
    grid_refresh();
}

void lay_draw_outline(const PlacementEditor& editor, int part, ColourItem colour)
{
    const PartRecord& record = editor.state.parts[part];
    // Modes call this between redraws as well, so the drawing state is kept within this scope.
    const DrawStateScope pen;
    const ScopedDrawStyle style{{.tracks_at_width = ui_active_view().GetLinesAtWidth()}};
    graf_select_colour(editor.colours[colour]);
    graf_set_dash(record.mirrored());
    font_set_label_orient(record.rotation);
    view_draw_items(lay_part_graphics(editor.state, part, record.position, record.rotation));
    // The label orientation is set back by hand; a return added before this line would have to do
    // the same.
    font_set_label_orient(0);
}

} // namespace tessel::placement
