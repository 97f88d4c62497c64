// The two-layer router: lays the connections of the route list as tracks and vias, in up to five passes.
#pragma once

#include "platform/progress.h"
#include "routing/grid_router/board.h"

#include <functional>
#include <optional>
#include <string>

namespace tessel::grid_router {

struct PassChoice {
    bool power = false; ///< Both passes for power connections. The other three take the rest.
    bool memory = false;
    bool orthog1 = false;
    bool orthog2 = false;
};
constexpr PassChoice all_passes{true, true, true, true};

struct RoutingRequest {
    PassChoice passes = all_passes;
    /// Only connections with both ends in it are routed. Without one, the board profile's extent is taken.
    std::optional<Box> window{};
    /// Hears of each connection that has left the route list, and of what was laid for it.
    std::function<void(const RouteEntry&, const std::vector<LayerItem>&)> on_routed{};
};

enum class RoutingEnd { finished, aborted, area_too_large, no_resolution };

/// Shortest first, the order in which the passes should get them.
void ar_sort_routes(RouteList& routes);

/// Whatever has been laid stays, however the run ends.
RoutingEnd ar_route_passes(const Board& board, const RoutingRequest& request, Progress& progress);

/// "Autorouter aborted.  12 Routes remaining."
std::string ar_routing_report(RoutingEnd end, const RouteList& remaining);

} // namespace tessel::grid_router
