/*
 * Finds items near a click by running searches in turn, each limited by the distance of the hit
 * before it. A later search thus finds something only if it can compete with the earlier one, and
 * its hit is then preferred. Block numbers come from data_set_blocks(), so the data set has to be
 * checked out before anything here is called.
 */
#include "layout/artwork/art_picking.h"

namespace tessel {
namespace {

int block_of(int layer)
{
    return data_set_blocks().first_layer + layer;
}

int distance_to_beat(const std::optional<PickHit>& hit)
{
    return hit ? hit->distance : pick_tolerance;
}

// Callers pass the later search as `hit`: it was limited by the fallback's distance, so its result
// has already won.
std::optional<PickHit> or_else(const std::optional<PickHit>& hit, const std::optional<PickHit>& fallback)
{
    return hit ? hit : fallback;
}

// The lowest layer number wins, even if a higher layer has something nearer.
template <typename PickInBlock>
std::optional<PickHit> on_first_layer_with_hit(PickInBlock pick)
{
    for (int layer = 0; layer < layer_count; ++layer) {
        if (const auto hit = pick(block_of(layer)))
            return hit;
    }
    return std::nullopt;
}

struct NearestRoute {
    std::optional<int> index{};
    int distance = pick_tolerance;
};

// Only a smaller distance replaces the best so far, so the first of equals stays and a route
// exactly at pick_tolerance is no hit. A `best` passed in has to be beaten too.
template <typename Measure>
NearestRoute nearest_route(Measure distance_to, NearestRoute best = {})
{
    const RouteList& routes = blk_routes(data_set_blocks().routes);
    for (int index = 0; index < std::ssize(routes); ++index) {
        const int distance = distance_to(routes[index].a.position, routes[index].b.position);
        if (distance < best.distance)
            best = {index, distance};
    }
    return best;
}

NearestRoute route_by_line(Point at)
{
    return nearest_route([at](Point a, Point b) { return pick_seg_distance(at, a, b); });
}

NearestRoute route_by_line_or_end(Point at)
{
    const auto nearer_end = [at](Point a, Point b) {
        return std::min(pick_point_distance(at, a), pick_point_distance(at, b));
    };
    // Starts from the result by line, so an end point counts only if it is nearer than every line.
    return nearest_route(nearer_end, route_by_line(at));
}

} // namespace

PickHits art_collect_at_point(int layer, Point at, KindTest wanted)
{
    PickHits hits;
    const ItemList& list = items(block_of(layer));
    for (int index = 0; index < std::ssize(list); ++index) {
        if (!wanted(list[index].kind))
            continue;
        // An item can give several hits, such as a closed track whose first and last points
        // coincide.
        for (int point = 0; point < list[index].point_count(); ++point) {
            if (list[index].points[point] == at)
                hits.push_back({block_of(layer), index, point});
        }
    }
    return hits;
}

bool art_is_via_point(const PickHit& hit)
{
    return picked_item(hit).pad_style() == PadStyle{ItemKind::round_pad, via_size_index};
}

std::optional<PickHit> art_pick_node(int track_layer, int pad_layer, Point at)
{
    const auto vertex = pick_vertex(block_of(track_layer), at, PickKinds::lines);
    return or_else(pick_vertex(block_of(pad_layer), at, PickKinds::pads, distance_to_beat(vertex)), vertex);
}

std::optional<PickHit> art_pick_routing_vertex(RoutingLayers layers, Point at)
{
    const auto primary = pick_vertex(block_of(layers.primary), at, PickKinds::lines);
    return or_else(pick_vertex(block_of(layers.secondary), at, PickKinds::lines, distance_to_beat(primary)),
                   primary);
}

std::optional<PickHit> art_pick_routing_section(RoutingLayers layers, Point at)
{
    const auto primary = pick_segment(block_of(layers.primary), at);
    return or_else(pick_segment(block_of(layers.secondary), at, distance_to_beat(primary)), primary);
}

std::optional<int> art_pick_route(Point at)
{
    return route_by_line(at).index;
}

std::optional<PickHit> art_pick_line(Point at)
{
    const auto section = on_first_layer_with_hit([&](int block) { return pick_segment(block, at); });
    // The vertex may be on another layer than the section. With a section at distance 4 on layer 2
    // and the only near vertex at distance 3 on layer 5, the vertex is taken.
    const auto vertex = on_first_layer_with_hit(
        [&](int block) { return pick_vertex(block, at, PickKinds::lines, distance_to_beat(section)); });
    return or_else(vertex, section);
}

std::optional<int> art_pick_net(Point at)
{
    // A line is preferred even when a connection passes nearer. Its code 0 is returned as a value,
    // which differs from finding nothing.
    if (const auto line = art_pick_line(at))
        return picked_item(*line).net_code;
    if (const auto route = route_by_line_or_end(at).index)
        return blk_routes(data_set_blocks().routes)[*route].net_code;
    return std::nullopt;
}

} // namespace tessel
