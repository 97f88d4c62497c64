#include "routing/ripup/engine/search/pin_maps.h"

namespace tessel::ripup {

void PinMaps::pgrid_window_create(const RoutingGrid& grid, const Box& cells, int layers)
{
    grid_ = grid;
    maps_.resize(layers);
    for (Map& map : maps_)
        map.pgrid_create(cells);
}

void PinMaps::pgrid_window_fill(const MapperObject& object, int32_t reach)
{
    const Box grown = object.shape.box.grown(reach);
    const Box inside{grid_.index_above(grown.low), grid_.index_below(grown.high)};
    for (int layer = 0; layer < std::ssize(maps_); ++layer)
        if (object.layer == layer || object.layer == every_layer)
            mark(maps_[layer], inside, object.shape.kind == Shape::Kind::box);
}

/// `inside` holds the grid points too near to the object's box; it is empty when they all miss it. The marks
/// reach one cell below and to the left of those points, and when there are none, the row or column beyond.
void PinMaps::mark(Map& map, const Box& inside, bool solid)
{
    constexpr unsigned unsure = unsure_up | unsure_right | unsure_diagonals;
    const unsigned fill = solid ? blocked : unsure;
    const Point corner = inside.low - Point{1, 1};
    const Box marked{corner, {std::max(inside.low.x, inside.high.x), std::max(inside.low.y, inside.high.y)}};
    map.pgrid_or_each(marked, [&](int x, int y) {
        const bool in_row = x >= inside.low.x && x <= inside.high.x;
        const bool in_column = y >= inside.low.y && y <= inside.high.y;
        unsigned bits = x == corner.x && y == corner.y ? unsure_diagonals : 0;
        if (in_row)
            bits |= (y == corner.y ? unsure_up | unsure_diagonals : 0) | (y == inside.high.y ? unsure : 0) |
                    (y == inside.low.y ? unsure_right : 0) | (in_column ? fill : 0);
        if (in_column)
            bits |= (x == corner.x ? unsure_right | unsure_diagonals : 0) |
                    (x == inside.high.x ? unsure : 0) | (x == inside.low.x ? unsure_up : 0);
        return bits;
    });
}

} // namespace tessel::ripup
