/*
 * Takes connections off the board's route list by finding a grid path for each and laying it as
 * tracks and vias. The chosen passes run in table order over one shared run object, so its map of
 * the board carries over from pass to pass. Within a pass a connection goes from map to search to
 * a check of the finished items. If these are admitted, they enter board and map together and the
 * connection leaves the list; if not, it stays there for later passes of its kind.
 */
#include "routing/grid_router/passes.h"

#include "database/item_survey.h"
#include "platform/text.h"
#include "routing/grid_router/board_map.h"
#include "routing/grid_router/path_items.h"
#include "routing/grid_router/strategies.h"

#include <algorithm>

namespace tessel::grid_router {
namespace {

constexpr int max_legs = 25;
constexpr int tenths_per_second = 10;

enum class Strategy { dogleg, square_search, memory, corners, diagonal_search };

struct Pass {
    const char* name;
    bool PassChoice::*chosen;
    bool for_power;
    Strategy strategy;
};

// Both power rows hang on the same flag, so the square search gets what the dogleg refused. The
// other rows pass over power connections, just as the power rows pass over the rest.
constexpr Pass pass_table[] = {
    {"Power  ", &PassChoice::power, true, Strategy::dogleg},
    {"Power  ", &PassChoice::power, true, Strategy::square_search},
    {"Memory ", &PassChoice::memory, false, Strategy::memory},
    {"Orthog1", &PassChoice::orthog1, false, Strategy::corners},
    {"Orthog2", &PassChoice::orthog2, false, Strategy::diagonal_search},
};

class RoutingRun {
public:
    RoutingRun(const Board& board, const RoutingRequest& request, const GridFrame& frame, Progress& progress)
        : board_(board), settings_(board.parameters.autorouter), request_(request), frame_(frame),
          progress_(progress)
    {
    }

    /// False when the user has stopped it.
    bool run(const Pass& pass)
    {
        int done = 0;
        int refused = 0;
        const auto show_counts = [&] {
            progress_.status(strprintf("%s router   %4d Done   %4d Refused", pass.name, done, refused));
        };
        show_counts();
        for (int index = 0; index < std::ssize(board_.routes);) {
            // Asked between connections, so a stop can't leave one half laid.
            if (progress_.stop_requested())
                return false;
            const RouteEntry& route = board_.routes[index];
            if (route.power != pass.for_power || !lies_in_window(route, request_.window)) {
                ++index;
                continue;
            }
            // Success erases the entry and the next one slides to the same index, so the index
            // moves on only after a refusal. With three matching entries of which the second is
            // refused, it goes 0, 0, 1, 1 and one entry remains. `route` must not be used after
            // this call.
            if (lay(index, pass.strategy)) {
                ++done;
            } else {
                ++refused;
                ++index;
            }
            show_counts();
        }
        return true;
    }

private:
    bool lay(int index, Strategy strategy)
    {
        map_for(index);
        // Copied after `map_for`, which may deal the entry a new marker, and kept as a copy
        // because the callback needs it once the entry is erased.
        const RouteEntry route = board_.routes[index];
        const auto path = find_path(route, strategy);
        const auto laid = path ? ar_write_path(*path, route) : std::nullopt;
        if (!laid)
            return false;
        board_.routes.erase(board_.routes.begin() + index);
        if (request_.on_routed)
            request_.on_routed(route, *laid);
        return true;
    }

    void map_for(int index)
    {
        const RouteEntry& route = board_.routes[index];
        // A map is built for one size index, so another size needs a new one. Marker 0 lies
        // outside the range for nets and equals the value of a free cell, so it forces a new deal
        // too.
        if (map_ && map_->size_index() == route.size_index && route.marker != 0)
            return;
        progress_.status("MAPPING...");
        ar_deal_net_markers(board_.routes, index, request_.window);
        map_.emplace(board_, frame_, route.size_index);
    }

    Terminal terminal(const RouteEnd& end) const
    {
        return {frame_.nearest_cell(end.position),
                {reaches_side(settings_, end.layer, horizontal_side),
                 reaches_side(settings_, end.layer, vertical_side)}};
    }

    std::optional<Path> find_path(const RouteEntry& route, Strategy strategy)
    {
        const Connection connection{terminal(route.a), terminal(route.b)};
        if (!frame_.contains(connection.start.cell) || !frame_.contains(connection.target.cell))
            return std::nullopt;
        // The dogleg is given the marker and can tell its own net's copper, so the ends needn't be
        // released for it.
        if (strategy == Strategy::dogleg)
            return ar_dogleg_route(map_->grid(), connection, route.marker);

        // The other searches aren't given the marker, so the cells at both ends are released for
        // them. They are claimed again even if nothing was found, or later connections would find
        // them free.
        map_->ar_grid_route_ends(route, Paint::release);
        auto path = search(connection, strategy);
        map_->ar_grid_route_ends(route, Paint::claim);
        return path;
    }

    std::optional<Path> search(const Connection& connection, Strategy strategy) const
    {
        // Each search starts with its full time, counted in tenths: a setting of 3 gives 30.
        IntervalTimer time_limit{settings_.time_limit * tenths_per_second};
        if (strategy == Strategy::memory)
            return ar_memory_route(map_->grid(), connection);
        if (strategy == Strategy::corners)
            return ar_orthog_route(map_->grid(), connection, time_limit);
        const auto diagonals =
            strategy == Strategy::diagonal_search ? Diagonals::allowed : Diagonals::forbidden;
        return ar_cost_search(map_->grid(), connection, settings_, diagonals, time_limit);
    }

    /// Lays all of the path or nothing.
    std::optional<std::vector<LayerItem>> ar_write_path(const Path& path, const RouteEntry& route)
    {
        std::vector<LayerItem> laid = path_items(path, route, frame_, settings_);
        // The items are checked with their exact ends, which may lie off the grid path. All checks
        // come before the first push, so a refusal leaves board and map unchanged. A path of 25
        // legs can pass, one of 26 can't.
        if (std::ssize(path) > max_legs ||
            !std::ranges::all_of(laid, [&](const LayerItem& each) { return map_->admits(each, route); }))
            return std::nullopt;
        for (const LayerItem& each : laid) {
            board_.layers[each.layer].push_back(each.item);
            // Lets the next connection see this copper without a new map.
            map_->add(each, route.marker);
        }
        return laid;
    }

    const Board& board_;
    const AutorouterSettings& settings_;
    const RoutingRequest& request_;
    GridFrame frame_;
    Progress& progress_;
    // Empty until a connection is first tried, then replaced whole when it no longer fits.
    std::optional<BoardMap> map_;
};

std::optional<Box> board_extent(const ItemList& profile)
{
    const Box extent = item_board_extent(profile);
    return extent.width() > 0 && extent.height() > 0 ? std::optional{extent} : std::nullopt;
}

const char* text_of(RoutingEnd end)
{
    switch (end) {
    case RoutingEnd::aborted:
        return "Autorouter aborted.  ";
    case RoutingEnd::area_too_large:
        return "Area too large - Use window mode.   ";
    case RoutingEnd::no_resolution:
        return "Routing resolution must be above 0.  ";
    default:
        return "";
    }
}

} // namespace

void ar_sort_routes(RouteList& routes)
{
    // Length is width plus height: ends 300 across and 400 up count as 700, not 500. Equal lengths
    // keep their order, and the sum is taken in 64 bits so that it can't overflow.
    std::ranges::stable_sort(routes, {}, [](const RouteEntry& route) {
        const Box span = Box::spanning(route.a.position, route.b.position);
        return std::int64_t{span.width()} + span.height();
    });
}

RoutingEnd ar_route_passes(const Board& board, const RoutingRequest& request, Progress& progress)
{
    const int pitch = board.parameters.autorouter.resolution;
    // Has to come before the frame is made, which divides by the pitch.
    if (pitch <= 0)
        return RoutingEnd::no_resolution;
    const auto window = request.window ? request.window : board_extent(board.profile);
    const auto frame = window ? GridFrame::covering(*window, pitch) : std::nullopt;
    if (!frame)
        return RoutingEnd::area_too_large;

    RoutingRun routing{board, request, *frame, progress};
    for (const Pass& pass : pass_table) {
        if (request.passes.*pass.chosen && !routing.run(pass))
            return RoutingEnd::aborted;
    }
    return RoutingEnd::finished;
}

std::string ar_routing_report(RoutingEnd end, const RouteList& remaining)
{
    return strprintf("%s%u Routes remaining.", text_of(end), static_cast<unsigned>(remaining.size()));
}

} // namespace tessel::grid_router
