/*
 * Builds the two pen plots of a board, the artwork and the drill drawing, each returned as the
 * plotter's finished string. Both place the low corner of the profile's extent through the
 * transform and draw the profile first. The artwork then adds the chosen layers, and the drill
 * drawing adds hole symbols and their table.
 */
#include "database/item_survey.h"
#include "outputs/penplot/drill_marks.h"
#include "outputs/penplot/item_plotter.h"
#include "outputs/penplot/pen_plots.h"

namespace tessel {
namespace {

using namespace penplot;

ItemPlotter board_items(Plotter& plotter, const Design& design, const PenPlotSettings& settings)
{
    return {plotter, settings, design.parameters.sizes, design.parameters.heat_reliefs,
            design.layers[drilled_layer]};
}

// The settings come by value, so the change of track type below does not reach the layers plotted
// afterwards.
void plot_profile(Plotter& plotter, const Design& design, PenPlotSettings settings)
{
    // In the profile a size index is a usage, not a width.
    settings.track_type = PenTrackType::no_width;
    ItemPlotter items = board_items(plotter, design, settings);
    for (const auto& [choice, usage] : {std::pair{settings.profile, profile_outline_index},
                                        std::pair{settings.keepouts, profile_keepout_index}}) {
        if (!choice.plot)
            continue;
        plotter.pen_select(choice.pen);
        for (const Item& item : design.profile) {
            if (item.size_index == usage)
                items.pen_plot_item(item, ItemMode::artwork);
        }
        plotter.pen_up();
    }
}

/// Without a profile the holes themselves say where the board ends.
Point upper_right_corner(const Box& board, const ItemList& drilled_pads)
{
    // An extent without width or without height does not count as a board.
    if (board.width() > 0 && board.height() > 0)
        return board.high;
    Box covered{};
    for (const Item& pad : drilled_pads) {
        if (!is_pad(pad.kind))
            continue;
        // Only pad centres count here, not the pads' sizes.
        for (const Point at : pad.points)
            covered = covered.including(at);
    }
    return covered.high;
}

} // namespace

std::string pen_plot_artwork(const Design& design, const PenPlotSettings& settings)
{
    const Box board = item_board_extent(design.profile);
    const PlotTransform transform{board.low, settings.art_scale, settings.art_shift};
    Plotter plotter{settings, transform};
    // The mirror takes paper coordinates, hence the transformed edges. It is set before anything
    // is drawn, so that profile and layers are flipped alike.
    if (settings.art_mirror)
        plotter.mirror_between(transform.point(board.low).x, transform.point(board.high).x);
    plot_profile(plotter, design, settings);

    ItemPlotter items = board_items(plotter, design, settings);
    for (int layer = 0; layer < layer_count; ++layer) {
        if (!settings.layers[layer].plot)
            continue;
        plotter.pen_select(settings.layers[layer].pen);
        // The layer decides whether hollow pads stay hollow, so it has to be set before the
        // layer's items are plotted.
        items.set_layer(layer);
        items.plot_items(design.layers[layer], ItemMode::artwork);
    }
    return plotter.finish();
}

std::string pen_plot_drill_drawing(const Design& design, const PenPlotSettings& settings, bool metric)
{
    const Box board = item_board_extent(design.profile);
    Plotter plotter{settings, {board.low, settings.art_scale, settings.art_shift}};
    plot_profile(plotter, design, settings);

    const ItemList& pads = design.layers[drilled_layer];
    // Symbols and table use this same list, and a diameter's place in it picks the symbol, so the
    // two agree.
    const std::vector<DrillCount> drills = item_count_drills(pads, design.parameters.sizes);
    if (settings.drill_symbols.plot && !drills.empty())
        plot_drill_symbols(plotter, settings.drill_symbols.pen, drills, pads, design.parameters.sizes);
    if (settings.drill_table.plot && !drills.empty())
        plot_hole_table(plotter, settings.drill_table.pen, drills, upper_right_corner(board, pads), metric);
    return plotter.finish();
}

} // namespace tessel
