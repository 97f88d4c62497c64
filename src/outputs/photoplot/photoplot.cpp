/*
 * Decides which items a photoplot shows and where its target markers stand. Items pass two tests:
 * their layer must be both chosen and offered for the plot type, and then their kind must be
 * admitted on that layer. The result holds pointers into the design, which stay good only while
 * its layers are left unchanged.
 */
#include "outputs/photoplot/photoplot.h"

#include "database/item_survey.h"

namespace tessel {
namespace {

bool is_silk_layer(const Design& design, int layer)
{
    return design.parameters.planes[layer] == plane_silk_screen;
}

bool is_admitted(const Design& design, const Photoplot& plot, int layer, ItemKind kind)
{
    if (kind == ItemKind::part_label || kind == ItemKind::unused)
        return false;
    if (!plot.is_solder_mask())
        return true;
    // Pads are settled here, so that one on a silk layer beyond the outer layers is not let
    // through by the test below.
    if (is_any_pad(kind))
        return is_pad(kind) && layer < first_inner_layer;
    return is_silk_layer(design, layer);
}

} // namespace

Box photo_target_frame(const Design& design, const PhotoplotSettings& settings)
{
    const Box board_extent = item_board_extent(design.profile);
    return {board_extent.low - settings.target_offset, board_extent.high + settings.target_offset};
}

std::array<Point, 3> photo_targets(const Box& frame)
{
    return {{{frame.low.x, frame.high.y}, frame.high, {frame.high.x, frame.low.y}}};
}

bool photo_layer_offered(const Design& design, PhotoplotType type, int layer)
{
    return type == PhotoplotType::artwork_layers || layer < first_inner_layer || is_silk_layer(design, layer);
}

std::vector<const Item*> photo_admitted_items(const Design& design, const Photoplot& plot)
{
    std::vector<const Item*> admitted;
    for (int layer = 0; layer < layer_count; ++layer) {
        if (!plot.settings.layer_plot[layer] || !photo_layer_offered(design, plot.plot_type, layer))
            continue;
        for (const Item& item : design.layers[layer]) {
            if (is_admitted(design, plot, layer, item.kind))
                admitted.push_back(&item);
        }
    }
    return admitted;
}

} // namespace tessel
