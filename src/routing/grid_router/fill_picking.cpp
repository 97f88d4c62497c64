/*
 * Turns a click into the starting point of a new fill, or into the range of items that make up an
 * existing one. For a new fill, a vertex within the tolerance is preferred to a line even if the
 * line is nearer. For an existing fill, the line is looked up first and then limits how far away a
 * vertex may be.
 */
#include "routing/grid_router/fill_picking.h"

#include "editing/picking.h"

#include <algorithm>

namespace tessel::grid_router {

std::optional<FillDatum> fill_pick_datum(const Board& board, Point click)
{
    const std::array layers{drilled_layer, board.parameters.copper_fill.layer};
    std::optional<FillDatum> datum;
    // A hit lowers this limit, so the second layer is searched only within the distance of the
    // first layer's hit.
    int nearest = pick_tolerance;
    for (const int layer : layers) {
        if (const auto hit = pick_vertex(board.layers[layer], click, PickKinds::lines_and_pads, nearest)) {
            const Item& item = board.layers[layer][hit->item];
            datum = {item.points[hit->point], item, item};
            nearest = hit->distance;
        }
    }
    if (datum) {
        // Part pads have no net code, but a track that leaves one knows it. A track that only passes near
        // may be another net's: joining it would short the two.
        const ItemList& fill_layer = board.layers[layers.back()];
        const auto track = std::ranges::find_if(fill_layer, [&](const Item& item) {
            return is_track(item.kind) && item.net_code != 0 &&
                   std::ranges::count(item.points, datum->at) > 0;
        });
        if (track != fill_layer.end())
            datum->item = *track;
        return datum;
    }
    // Reached only when no vertex was hit, so `nearest` is still the full tolerance.
    for (const int layer : layers) {
        if (const auto hit = pick_segment(board.layers[layer], click, nearest)) {
            const Item& item = board.layers[layer][hit->item];
            datum = {click, item, item};
            nearest = hit->distance;
        }
    }
    return datum;
}

// A fill is stored as one item followed directly by its continuations. If item 4 starts a fill and
// 5 and 6 continue it, then item 5 gives the range from 4 up to, but not including, 7. `item` must
// be a valid index.
ItemRange whole_fill(const ItemList& layer, int item)
{
    ItemRange range{item, item + 1};
    while (range.first > 0 && layer[range.first].kind == ItemKind::fill_continuation &&
           is_fill(layer[range.first - 1].kind))
        --range.first;
    while (range.end < std::ssize(layer) && layer[range.end].kind == ItemKind::fill_continuation)
        ++range.end;
    return range;
}

Result<ItemRange> fill_at(const ItemList& layer, Point click)
{
    auto hit = pick_segment(layer, click);
    if (const auto vertex = pick_vertex(layer, click, PickKinds::all, hit ? hit->distance : pick_tolerance))
        hit = vertex;
    if (!hit)
        return Failure{"Not a valid copper fill."};
    if (!is_fill(layer[hit->item].kind))
        return Failure{"Cannot delete non-copper fill."};
    return whole_fill(layer, hit->item);
}

} // namespace tessel::grid_router
