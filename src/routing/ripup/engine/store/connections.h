// The lists of connections through which the routing steps work.
#pragma once

#include "routing/ripup/engine/store/board.h"

namespace tessel::ripup {

struct Connection {
    PinPair pins;
    Point from;
    Point to;
    int32_t length = 0;
    int32_t width = 0;
    /// In a list made from routes, the route's slot.
    int route = 0;
};

using Connections = std::vector<Connection>;

/// The pairs that join a net's subnet groups: `a` is the pin newly joined, `b` the pin of the tree.
std::vector<PinPair> net_spanning_tree(const SrBoard& board, int net);

/// Appends the connections that the net still lacks.
void conn_add_net(Connections& list, const SrBoard& board, int net);

/// What the nets of one kind still lack, net by net. Nets with a plane are left out.
Connections conn_build_nets(const SrBoard& board, NetKind kind);
/// The same, shortest first.
Connections conn_build_steps(const SrBoard& board, NetKind kind);
/// One connection for every route of exactly two pins.
Connections conn_build_routes(const SrBoard& board);

enum class LengthOrder { shortest_first, longest_first };
void conn_sort_length(Connections& list, LengthOrder order);

/// Turns every connection to run rightwards or upwards and puts neighbours in a bus next to each other,
/// the horizontal ones first.
void conn_sort_memory(Connections& list);

/// The track width that most connections have.
std::optional<int32_t> conn_common_width(const Connections& list);

} // namespace tessel::ripup
