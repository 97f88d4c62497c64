// The board as the two-layer router sees it while it lays tracks of one width.
#pragma once

#include "routing/grid_router/grid_painter.h"
#include "routing/grid_router/obstacles.h"

namespace tessel::grid_router {

bool lies_in_window(const RouteEntry& route, const std::optional<Box>& window);

/// Gives the entries of each net one marker, going round the list from entry `first`. Entries outside the
/// window, and the nets for which no marker is left, get 0.
void ar_deal_net_markers(RouteList& routes, int first, const std::optional<Box>& window);

/// Blocks the horizontal side along the board profile, widely enough for a via or a track of this width.
void draw_board_edge(RoutingGrid& grid, const Board& board, int edge_clearance, int track_width);

class EndMarkers;

class BoardMap {
public:
    /// The route list must have its markers.
    BoardMap(const Board& board, const GridFrame& frame, int size_index);

    const RoutingGrid& grid() const { return grid_; }
    int size_index() const { return size_index_; }

    /// Opens a connection's two pads for its search with `Paint::release`, and closes them with `claim`.
    void ar_grid_route_ends(const RouteEntry& route, Paint paint);

    bool admits(const LayerItem& laid, const RouteEntry& route) const
    {
        return obstacles_.admit(laid, &route);
    }

    /// Makes a new track or via known to later connections.
    void add(const LayerItem& laid, int marker);

private:
    void ar_grid_build(const EndMarkers& markers);
    GridPainter track_painter(Side side, Paint paint = Paint::claim);
    void keep_vias_from(const Item& item);

    Board board_;
    const SizesTable& sizes_;
    const AutorouterSettings& settings_;
    int size_index_;
    RoutingGrid grid_;
    Obstacles obstacles_;
};

} // namespace tessel::grid_router
