// Draws copper into a routing grid, grown by the room that new copper must leave around it.
#pragma once

#include "database/sizes.h"
#include "routing/grid_router/routing_grid.h"
#include "routing/grid_router/sections.h"

namespace tessel::grid_router {

constexpr int half_of(int size)
{
    return (size + 1) / 2;
}

/// What drawing does to the cells under a shape.
enum class Paint {
    claim,       ///< Free cells take the value, and those with another value become blocked.
    release,     ///< Cells that hold the value become free.
    forbid_vias, ///< The value and the side don't matter.
};

struct Brush {
    Side side = horizontal_side;
    int clearance = 0;
    int new_width = 0; ///< Of the track or via that is to be laid on the free cells.
    Paint paint = Paint::claim;
    bool thick_diagonals = false; ///< Seals 45-degree lines against a flood.
};

class GridPainter {
public:
    GridPainter(RoutingGrid& grid, const SizesTable& sizes, const Brush& brush);

    /// Pads take the marker at their centres and lines the one at either end; all else is blocked.
    void draw(const Item& item, const MarkerAt& marker_at);
    void draw(const Item& item, int value = blocked_cell);
    void draw_pad(PadStyle style, Point at, int value);

private:
    /// Everything within `radius` of a box.
    struct Shape {
        Box core;
        int radius = 0;
    };

    Shape pad_shape(PadStyle style, Point at) const;
    Shape text_shape(const Item& text) const;
    Box cells_under(const Shape& shape) const;

    void ar_grid_mark_box(const Shape& shape, int value);
    void take(Cell cell, int value);
    void take_all(const Box& cells, int value);
    void mark(Cell square);

    void draw_section(const Section& section, int radius, int value);
    void draw_slanted(const Section& section, int radius, int value);
    void close_notches(const Section& section, Point around, int radius, int value);

    RoutingGrid& grid_;
    const GridFrame& frame_;
    const SizesTable& sizes_;
    Brush brush_;
    int margin_;
};

} // namespace tessel::grid_router
