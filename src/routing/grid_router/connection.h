// A connection in terms of the grid, and the path that a strategy finds for it.
#pragma once

#include "database/router_settings.h"
#include "routing/grid_router/routing_grid.h"

namespace tessel::grid_router {

/// Whether copper on this layer is on a side. When both sides are one layer, it is the horizontal one.
constexpr bool reaches_side(const AutorouterSettings& settings, int layer, Side side)
{
    if (layer == drilled_layer)
        return true;
    if (layer == settings.horizontal_layer)
        return side == horizontal_side;
    return layer == settings.vertical_layer && side == vertical_side;
}

struct Terminal {
    Cell cell{};
    std::array<bool, both_sides.size()> on_side{true, true};
};

struct Connection {
    Terminal start{};
    Terminal target{};
};

/// A stretch of a path on one side.
struct Leg {
    Side side = horizontal_side;
    std::vector<Cell> corners{};
};

/// From the start to the target. Each leg begins at a via where the one before it ends.
using Path = std::vector<Leg>;

/// A connection seen so that it runs mainly along the rows, on the side that favours its direction.
class Lengthwise {
public:
    explicit Lengthwise(const Connection& connection)
    {
        const Box span = Box::spanning(connection.start.cell, connection.target.cell);
        side_ = span.height() > span.width() ? vertical_side : horizontal_side;
        reachable_ = connection.start.on_side[side_] && connection.target.on_side[side_];
    }

    Side side() const { return side_; }
    /// False when an end lies on the other side only.
    bool reachable() const { return reachable_; }
    /// From the grid's cells to these, and back.
    Cell turned(Cell cell) const { return side_ == vertical_side ? Cell{cell.y, cell.x} : cell; }

    Leg leg(std::vector<Cell> corners) const
    {
        for (Cell& corner : corners)
            corner = turned(corner);
        return {side_, std::move(corners)};
    }

private:
    Side side_;
    bool reachable_;
};

} // namespace tessel::grid_router
