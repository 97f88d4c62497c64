/*
 * Makes lists of pin pairs and puts them in order. The pairs come from a net's spanning tree, for
 * what it still lacks, or from routes of two pins, and `connection_of` adds their points, length
 * and width. The lists hold copies, so a later change to the board doesn't reach them.
 */
#include "routing/ripup/engine/store/connections.h"

#include "routing/ripup/engine/allocation.h"
#include "routing/ripup/engine/lengths.h"

#include <tuple>

namespace tessel::ripup {
namespace {

Connection connection_of(const SrBoard& board, const PinPair& pins, int route = 0)
{
    const Point from = board.first_pin(pins).at;
    const Point to = board.second_pin(pins).at;
    return {pins, from, to, static_cast<int32_t>(straight_length(from, to)), board.net(pins.net).width,
            route};
}

bool is_horizontal(const Connection& connection)
{
    // Equal spans count as horizontal, so a connection falls into just one of the two groups of
    // `conn_sort_memory`.
    const Point apart = span(connection.from, connection.to);
    return apart.x >= apart.y;
}

} // namespace

void conn_add_net(Connections& list, const SrBoard& board, int net)
{
    for (const PinPair& pins : net_spanning_tree(board, net))
        sr_append(list, Checkpoint::connection_list, connection_of(board, pins));
}

Connections conn_build_nets(const SrBoard& board, NetKind kind)
{
    Connections list;
    for (int net = 0; net < std::ssize(board.nets()); ++net)
        if (board.net(net).kind == kind && !board.net(net).has_plane)
            conn_add_net(list, board, net);
    return list;
}

Connections conn_build_steps(const SrBoard& board, NetKind kind)
{
    Connections list = conn_build_nets(board, kind);
    conn_sort_length(list, LengthOrder::shortest_first);
    return list;
}

Connections conn_build_routes(const SrBoard& board)
{
    Connections list;
    for (int slot = 0; slot < std::ssize(board.routes()); ++slot)
        if (const SrRoute& route = board.route(slot); route.pins.size() == 2)
            sr_append(list, Checkpoint::connection_list,
                      connection_of(board, {route.net, route.pins[0], route.pins[1]}, slot));
    return list;
}

void conn_sort_length(Connections& list, LengthOrder order)
{
    // Turning the sign, not the list, keeps equal lengths in their earlier order either way: 5, 9,
    // 5 becomes 9, 5, 5 with the fives as they stood.
    const int sense = order == LengthOrder::shortest_first ? 1 : -1;
    std::ranges::stable_sort(list, {},
                             [&](const Connection& connection) { return sense * connection.length; });
}

void conn_sort_memory(Connections& list)
{
    for (Connection& c : list) {
        // Points and pins are swapped together, so that `from` stays the place of `pins.a`. The
        // sort below reads `to`, so this must come first.
        if (is_horizontal(c) ? c.from.x > c.to.x : c.from.y > c.to.y) {
            std::swap(c.from, c.to);
            std::swap(c.pins.a, c.pins.b);
        }
    }
    // Horizontal ones go by their right end, the furthest right first, then by the height at which
    // they start.
    std::ranges::stable_sort(list, {}, [](const Connection& c) {
        return is_horizontal(c) ? std::tuple{0, -c.to.x, c.from.y} : std::tuple{1, -c.to.y, c.from.x};
    });
}

std::optional<int32_t> conn_common_width(const Connections& list)
{
    std::map<int32_t, int> counts;
    for (const Connection& connection : list)
        ++counts[connection.width];
    if (counts.empty())
        return std::nullopt;
    // The map runs by rising width and the first maximum wins, so of 8, 8, 12, 12 the answer is 8.
    return std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first;
}

} // namespace tessel::ripup
