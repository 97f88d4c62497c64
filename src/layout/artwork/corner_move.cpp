/*
 * Gathers the points that lie exactly on a track corner, then moves them together through the
 * board's recording edits. A via carries the corner to the other layers, while any other drilled
 * pad holds it in place.
 */
#include "layout/artwork/corner_move.h"

#include "database/item_edit.h"

#include <algorithm>

namespace tessel {

PickHits art_corner_points(const PickHit& corner)
{
    const Point at = picked_point(corner);
    const int own_layer = art_layer_of(corner);
    if (!is_track(picked_item(corner).kind) || !art_collect_at_point(own_layer, at, is_pad).empty())
        return {};

    PickHits points;
    const auto gather = [&](int layer, KindTest wanted) {
        std::ranges::copy(art_collect_at_point(layer, at, wanted), std::back_inserter(points));
    };

    if (const PickHits drilled = art_collect_at_point(drilled_layer, at, is_pad); !drilled.empty()) {
        const auto via = std::ranges::find_if(drilled, art_is_via_point);
        if (via == drilled.end())
            return {};
        points.push_back(*via);
        // The corner's own layer is left out because it is gathered below, via or not; otherwise
        // its points would be listed twice.
        for (int layer = top_layer; layer < layer_count; ++layer) {
            if (layer != own_layer && !art_is_silk_layer(layer))
                gather(layer, is_track);
        }
    }
    gather(own_layer, is_track);
    for (int layer = top_layer; layer < layer_count; ++layer)
        gather(layer, is_plane_pad);
    return points;
}

bool art_move_points(ArtBoard& board, const PickHits& points, Point to)
{
    const auto lands_on_neighbour = [to](const PickHit& hit) {
        return item_vertex_coincides(picked_item(hit), hit.point, to, false);
    };
    // Tests all points before moving the first, so a refusal leaves nothing to undo.
    if (std::ranges::any_of(points, lands_on_neighbour))
        return false;
    for (const PickHit& hit : points)
        board.edit(hit, [&](Item& item) { item.points[hit.point] = to; });
    return true;
}

} // namespace tessel
