// The exact shapes of a board's copper. The grid vouches only for steps between its own cells, so whatever
// leaves it to reach a pad is measured against these.
#pragma once

#include "database/routes.h"
#include "geometry/copper_primitive.h"
#include "routing/grid_router/board.h"
#include "routing/grid_router/routing_grid.h"
#include "routing/grid_router/sections.h"

namespace tessel::grid_router {

class Obstacles {
public:
    /// Keeps only what matters inside the frame.
    Obstacles(const SizesTable& sizes, const GridFrame& frame, int clearance, int widest_new_copper);

    /// Pads have no net code, so their net is known only by its marker.
    void add(
        int layer, const Item& item, const MarkerAt& marker_at = [](Point) { return blocked_cell; });

    /// Whether a new item keeps the clearance from all copper but that of the connection which it serves.
    bool admit(const LayerItem& laid, const RouteEntry* connection = nullptr) const;

private:
    struct Piece {
        CopperPrimitive copper;
        Box extent;
        int layer;
        int net_code;
        int marker;
        std::array<Point, 2> ends; ///< Of its track, or the centre of its pad.

        bool belongs_to(const RouteEntry& connection) const;
    };

    const SizesTable& sizes_;
    int pitch_;
    int clearance_;
    Box area_;
    std::vector<Piece> pieces_;
};

} // namespace tessel::grid_router
