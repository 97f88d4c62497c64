/*
 * Builds the new artwork out of the items that were kept and the routes that the engine left.
 * `sr_write_back` starts from the kept layers, puts back the job's own tracks that the engine only
 * treated as obstacles, then adds vias, routed tracks and plane marks, while unfinished
 * connections become the route list. The sizes in the result are a copy that may gain new track
 * widths on the way, so the new items' size indexes are valid only together with that table.
 */
#include "routing/ripup/exchange/write_back.h"

#include <map>
#include <set>
#include <span>
#include <tuple>

namespace tessel::ripup {
namespace {

// Used for drills and track widths alike when the table has no match and, for a track, no free
// entry.
constexpr int fallback_size_index = 4;

/// The radius of an odd diameter was rounded down.
int drill_size_for_radius(const SizesTable& sizes, int32_t radius)
{
    // A drill of 35 was passed on as radius 17, so radius 17 looks for 34 first and then for 35.
    for (const int32_t diameter : {2 * radius, 2 * radius + 1})
        if (const auto found = std::ranges::find(sizes, diameter, &Sizes::drill); found != sizes.end())
            return static_cast<int>(found - sizes.begin());
    return fallback_size_index;
}

/// The engine only says which tracks it has treated as obstacles; the job's own items come back.
void restore_obstacles(ArtworkLayers& layers, const Design& design, const LayerPlan& plan,
                       const RoutesFile& routes)
{
    std::set<std::pair<int, std::vector<Point>>> obstacles;
    for (const TrackRecord& track : routes.tracks)
        if (track.net_code == obstacle_net_code)
            obstacles.emplace(track.layer, track.points);
    // Only items that were handed over are looked at, as the others are in the kept layers already
    // and would come back twice. A match needs the same layer and exactly the same points in the
    // same order.
    for (const int layer : plan.artwork_layers)
        for (const Item& item : design.layers[layer])
            if (plan.router_takes_over(item, layer) && obstacles.contains({layer, item.points}))
                layers[layer].push_back(item);
}

void add_track(RoutingResults& results, const TrackRecord& track, const JobParameters& parameters)
{
    const int size_index = track_size_for_width(results.sizes, track.width, parameters);
    std::span<const Point> rest{track.points};
    do {
        // Each piece starts with the last point of the one before, so the track stays joined. With
        // a limit of 4 points, a track of 6 becomes points 1 to 4 and 4 to 6. The track must have
        // at least one point, which `read_track` sees to; a single point still makes one item.
        const std::span<const Point> piece = rest.first(std::min<size_t>(rest.size(), max_item_points));
        Item& item = results.layers[track.layer].emplace_back(
            make_track(size_index, {piece.begin(), piece.end()}, track.net_code));
        item.fixed = track.fixed;
        rest = rest.subspan(piece.size() - 1);
    } while (rest.size() > 1);
}

/// A via is drilled once, though two routes may share it or the job may have kept it.
void add_vias(ItemList& drilled, const std::vector<ViaRecord>& vias)
{
    // The positions of the vias that the job kept. They are compared without the net, so nothing
    // new is drilled at such a spot.
    std::set<Point> kept;
    for (const Item& item : drilled)
        if (is_via_of_a_net(item, drilled_layer))
            kept.insert(item.points.begin(), item.points.end());

    std::map<std::pair<Point, int>, size_t> items;
    for (const ViaRecord& via : vias) {
        if (kept.contains(via.at))
            continue;
        // The size of the list is the index that a new via is about to get. For a repeat, the
        // entry still holds the index of the first one.
        const auto [entry, is_new] = items.try_emplace({via.at, via.net_code}, drilled.size());
        if (is_new)
            drilled.push_back(make_via(via.at, via.net_code));
        // One fixed record is enough to make the shared via fixed, whichever comes first.
        drilled[entry->second].fixed |= via.fixed;
    }
}

/// A mark's shape depends only on its kind and its drill, and one that is already there is not repeated.
void add_plane_marks(RoutingResults& results, const std::vector<PlaneMarkRecord>& marks)
{
    std::set<std::tuple<int, ItemKind, Point, int32_t>> present;
    // Marks already in the artwork are entered with half their drill, rounded down, to compare
    // equal with the radius in a record.
    for (int layer = 0; layer < layer_count; ++layer)
        for (const Item& item : results.layers[layer])
            for (const Point at : is_plane_pad(item.kind) ? std::span{item.points} : std::span<const Point>{})
                present.emplace(layer, item.kind, at, results.sizes[item.size_index].drill / 2);

    for (const PlaneMarkRecord& mark : marks) {
        const ItemKind kind = mark.mark == PlaneMark::antipad ? ItemKind::antipad : ItemKind::heat_relief;
        // The insertion is test and record in one, so a mark that occurs twice in the list is also
        // added just once. The net code takes no part in the comparison.
        if (present.emplace(mark.layer, kind, mark.at, mark.drill_radius).second)
            results.layers[mark.layer].push_back(make_pad(
                kind, drill_size_for_radius(results.sizes, mark.drill_radius), mark.at, mark.net_code));
    }
}

RouteList route_list_of(const ExchangeData& data, int power_size_index)
{
    const BoardFile& board = data.board;
    // A connection carries only a net code and points, so its pins are found by these. Of two pins
    // of a net at one position the first is used.
    std::map<std::pair<int, Point>, const BoardPin*> pins;
    for (const BoardNet& net : board.nets)
        for (const int partpin : net.partpins)
            pins.try_emplace({net.code, board.pins[partpin - 1].at}, &board.pins[partpin - 1]);
    const auto end_at = [&](const BoardPin& pin) {
        return RouteEnd{pin.at, board.padstack_of(pin).layer, board.padstack_of(pin).style};
    };

    RouteList list;
    for (const TrackRecord& connection : data.routes.connections) {
        const auto a = pins.find({connection.net_code, connection.points.front()});
        const auto b = pins.find({connection.net_code, connection.points.back()});
        // A connection needs a known pin of its net at both ends; otherwise it does not get into
        // the list.
        if (a == pins.end() || b == pins.end())
            continue;
        const int size_index = a->second->track_size_index;
        list.push_back({end_at(*a->second), end_at(*b->second), size_index, size_index == power_size_index,
                        connection.net_code});
    }
    return list;
}

} // namespace

// Returns the index of a size with this track width, and may write the width into a free entry of
// the table to get one. The signal and power sizes are tried first, so they win over other entries
// of equal width.
int track_size_for_width(SizesTable& sizes, int32_t width, const JobParameters& parameters)
{
    for (const int usual : {parameters.signal_size_index, parameters.power_size_index})
        if (sizes[usual].track == width)
            return usual;

    // The difference is taken in 64 bits, so it cannot overflow.
    const auto difference = [&](const Sizes& size) { return std::abs(int64_t{size.track} - width); };
    const auto nearest = static_cast<int>(std::ranges::min_element(sizes, {}, difference) - sizes.begin());
    if (sizes[nearest].track == width)
        return nearest;

    // The search for a free entry, one with track width 0, starts at the nearest size and first
    // goes down if that size is wider, up if not. For width 11 in a table of 8, 0, 12 the nearest
    // is 12 at index 2, so the search goes down and index 1 becomes 11. Only when that way has no
    // free entry is the other tried.
    const int first_way = sizes[nearest].track > width ? -1 : 1;
    for (const int step : {first_way, -first_way}) {
        for (int index = nearest; index >= 0 && index < size_index_count; index += step) {
            if (sizes[index].track == 0) {
                sizes[index].track = width;
                return index;
            }
        }
    }
    return fallback_size_index;
}

RoutingResults sr_write_back(const Design& design, const LayerPlan& plan, ExchangeData data)
{
    const JobParameters& parameters = design.parameters;
    // Only the kept layers are moved out; the board and routes read by `route_list_of` and the
    // steps below are still whole.
    RoutingResults results{std::move(data.kept), route_list_of(data, parameters.power_size_index),
                           parameters.sizes};
    restore_obstacles(results.layers, design, plan, data.routes);
    add_vias(results.layers[drilled_layer], data.routes.vias);
    for (const TrackRecord& track : data.routes.tracks)
        if (track.net_code > 0)
            add_track(results, track, parameters);
    add_plane_marks(results, data.routes.marks);
    return results;
}

} // namespace tessel::ripup
