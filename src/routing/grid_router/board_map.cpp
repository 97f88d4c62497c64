/*
 * Keeps two pictures of the board in step for one track width: a grid of marked cells to search
 * in, and a list of obstacles against which a proposed track or via is tested. Markers are dealt
 * to the route list first, because the constructor looks up each item's marker by the connection
 * ends at its points. After that, each new track or via goes through `add`, which updates both
 * pictures.
 */
#include "routing/grid_router/board_map.h"

#include "routing/grid_router/connection.h"

#include <map>

namespace tessel::grid_router {

/// Finds the connection that ends at a point.
class EndMarkers {
public:
    EndMarkers(const RouteList& routes, const Box& window)
    {
        for (const RouteEntry& route : routes) {
            if (route.marker == 0 || !lies_in_window(route, window))
                continue;
            // Several connections may end at one point, hence a multimap with the layer kept
            // beside each marker.
            for (const RouteEnd& end : {route.a, route.b})
                ends_.insert({end.position, {end.layer, route.marker}});
        }
    }

    MarkerAt on_layer(int layer) const
    {
        // The returned function points to this object, so it must not outlive it.
        return [this, layer](Point at) {
            for (auto [found, last] = ends_.equal_range(at); found != last; ++found) {
                // An end on the drilled layer is met on every layer, any other only on its own.
                if (found->second.layer == drilled_layer || found->second.layer == layer)
                    return found->second.marker;
            }
            return blocked_cell;
        };
    }

private:
    struct End {
        int layer;
        int marker;
    };
    std::multimap<Point, End> ends_;
};

bool lies_in_window(const RouteEntry& route, const std::optional<Box>& window)
{
    return !window || (window->contains(route.a.position) && window->contains(route.b.position));
}

void ar_deal_net_markers(RouteList& routes, int first, const std::optional<Box>& window)
{
    std::map<int, int> marker_of_net;
    for (size_t count = 0; count < routes.size(); ++count) {
        // With five entries and `first` 3, the order is 3, 4, 0, 1, 2. The order matters when
        // markers run out, since the nets met first get them.
        RouteEntry& route = routes[(first + count) % routes.size()];
        route.marker = 0;
        if (!lies_in_window(route, window))
            continue;
        // The third net met is offered `first_marker` + 2. A net already in the map keeps its
        // marker, and one met after the last marker is entered with 0, so all its entries agree.
        const int next = first_marker + static_cast<int>(marker_of_net.size());
        route.marker =
            marker_of_net.try_emplace(route.net_code, next <= last_marker ? next : 0).first->second;
    }
}

void draw_board_edge(RoutingGrid& grid, const Board& board, int edge_clearance, int track_width)
{
    // A copy, so that widening the outline doesn't change the board's own sizes.
    SizesTable sizes = board.parameters.sizes;
    sizes[profile_outline_index].track = std::max(sizes[via_size_index].round_pad, track_width);
    GridPainter painter{grid, sizes, {.clearance = edge_clearance}};
    for (const Item& item : board.profile) {
        if (item.size_index != profile_rout_index)
            painter.draw(item);
    }
}

// The sizes and settings are references into the board's parameters, which must outlive the map.
// The obstacles are initialised from both, so those members have to be declared first.
BoardMap::BoardMap(const Board& board, const GridFrame& frame, int size_index)
    : board_(board), sizes_(board.parameters.sizes), settings_(board.parameters.autorouter),
      size_index_(size_index), grid_(frame),
      obstacles_(sizes_, frame, settings_.min_clearance,
                 std::max(sizes_[size_index].track, sizes_[via_size_index].round_pad))
{
    const EndMarkers markers{board.routes, frame.window};
    ar_grid_build(markers);
    for (int layer = 0; layer < layer_count; ++layer) {
        const bool silk = is_silk_layer(board.parameters.planes, layer);
        for (const Item& item : board.layers[layer]) {
            // On a silk layer, everything but text still keeps vias away, yet nothing there enters
            // the obstacle list.
            if (!silk || item.kind != ItemKind::text)
                keep_vias_from(item);
            if (!silk)
                obstacles_.add(layer, item, markers.on_layer(layer));
        }
    }
}

void BoardMap::ar_grid_build(const EndMarkers& markers)
{
    const auto draw_layer = [&](int layer, Side side) {
        GridPainter painter = track_painter(side);
        const MarkerAt marker_at = markers.on_layer(layer);
        for (const Item& item : board_.layers[layer])
            painter.draw(item, marker_at);
    };

    draw_board_edge(grid_, board_, settings_.edge_clearance, sizes_[size_index_].track);
    draw_layer(drilled_layer, horizontal_side);
    // The edge and the drilled layer concern both sides, so they are drawn once and copied. The
    // copy must come before the horizontal layer is drawn, or that layer's copper would appear on
    // the vertical side too.
    grid_.copy_to_vertical_side();
    draw_layer(settings_.horizontal_layer, horizontal_side);
    // With one layer for both, all tracks go on the horizontal side, as `reaches_side` also has
    // it.
    if (settings_.vertical_layer == settings_.horizontal_layer)
        grid_.block_side(vertical_side);
    else
        draw_layer(settings_.vertical_layer, vertical_side);
}

void BoardMap::ar_grid_route_ends(const RouteEntry& route, Paint paint)
{
    for (const RouteEnd& end : {route.a, route.b}) {
        for (const Side side : both_sides) {
            // A drilled pad is painted on both sides, a pad on one routing layer on that side
            // only.
            if (reaches_side(settings_, end.layer, side))
                track_painter(side, paint).draw_pad(end.pad, end.position, route.marker);
        }
    }
}

void BoardMap::add(const LayerItem& laid, int marker)
{
    for (const Side side : both_sides) {
        if (reaches_side(settings_, laid.layer, side))
            track_painter(side).draw(laid.item, marker);
    }
    // Done whatever side the item is on.
    keep_vias_from(laid.item);
    obstacles_.add(laid.layer, laid.item);
}

GridPainter BoardMap::track_painter(Side side, Paint paint)
{
    return {grid_, sizes_, {side, settings_.min_clearance, sizes_[size_index_].track, paint}};
}

void BoardMap::keep_vias_from(const Item& item)
{
    // Painted for the width of a via's pad instead of the track's, and marked as closed to vias
    // instead of claimed.
    const Brush brush{.clearance = settings_.min_clearance,
                      .new_width = sizes_[via_size_index].round_pad,
                      .paint = Paint::forbid_vias};
    GridPainter{grid_, sizes_, brush}.draw(item);
}

} // namespace tessel::grid_router
