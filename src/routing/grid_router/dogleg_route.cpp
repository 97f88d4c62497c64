/*
 * Joins two terminals on a single side with one long run and a jog of at most two cells at either
 * end. Five rows are tried for the run, and the cheapest whose cells are all free or hold the
 * connection's own marker is returned.
 */
#include "routing/grid_router/strategies.h"

#include <climits>
#include <cstdlib>

namespace tessel::grid_router {
namespace {

constexpr int longest_jog = 2;
constexpr int jog_cost = 1000;

} // namespace

std::optional<Path> ar_dogleg_route(const RoutingGrid& grid, const Connection& connection, int marker)
{
    const Lengthwise view{connection};
    if (!view.reachable())
        return std::nullopt;
    // Works in the turned view, and `turned` also leads back from there to the grid's own cells.
    const auto passable = [&](Cell from, Cell to) {
        bool clear = true;
        for_each_cell(Box::spanning(from, to), [&](Cell cell) {
            const int value = grid.ar_cell_get(view.side(), view.turned(cell));
            clear = clear && (value == free_cell || value == marker);
        });
        return clear;
    };

    const Cell start = view.turned(connection.start.cell);
    const Cell target = view.turned(connection.target.cell);
    std::optional<Path> best;
    int best_cost = INT_MAX;
    for (const int offset : {0, 1, -1, longest_jog, -longest_jog}) {
        const Cell first{start.x, start.y + offset};
        const Cell second{target.x, first.y};
        const int last_jog = std::abs(second.y - target.y);
        // The weight of a jog makes one jog beat two. With the target one row up, offsets 0 and 1
        // both come to 1001, and the earlier one is kept.
        const int cost = offset + last_jog + (offset != 0 ? jog_cost : 0) + (last_jog != 0 ? jog_cost : 0);
        if (last_jog <= longest_jog && cost < best_cost && passable(start, first) &&
            passable(first, second) && passable(second, target)) {
            best = Path{view.leg({start, first, second, target})};
            best_cost = cost;
        }
    }
    return best;
}

} // namespace tessel::grid_router
