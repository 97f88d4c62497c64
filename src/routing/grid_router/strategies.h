// The ways in which the two-layer router looks for a path. Each gives nothing when it refuses.
#pragma once

#include "platform/interval_timer.h"
#include "routing/grid_router/connection.h"

namespace tessel::grid_router {

/// A straight line with a short jog at its ends, which may run over the copper of its own net.
std::optional<Path> ar_dogleg_route(const RoutingGrid& grid, const Connection& connection, int marker);

struct CostedLeg {
    Leg leg;
    int cost = 0; ///< 1 for a straight line, and more the longer it had to be looked for.
};

/// One leg that follows its row, or its column, and dodges to the neighbouring ones in 45-degree steps.
std::optional<CostedLeg> ar_segment_route(const RoutingGrid& grid, const Connection& connection);

/// The same for connections that are long and nearly straight, as between the chips of a memory bank.
std::optional<Path> ar_memory_route(const RoutingGrid& grid, const Connection& connection);

/// One such leg, else two that meet at a via, else three.
std::optional<Path> ar_orthog_route(const RoutingGrid& grid, const Connection& connection,
                                    IntervalTimer& time_limit);

enum class Diagonals { forbidden, allowed };

/// The cheapest path by the settings' costs that stays near the two ends.
std::optional<Path> ar_cost_search(const RoutingGrid& grid, const Connection& connection,
                                   const AutorouterSettings& costs, Diagonals diagonals,
                                   IntervalTimer& time_limit);

} // namespace tessel::grid_router
