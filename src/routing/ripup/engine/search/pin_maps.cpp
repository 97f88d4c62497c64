#include "routing/ripup/engine/search/pin_maps.h"

namespace tessel::ripup {

void PinMaps::pgrid_window_create(const RoutingGrid& grid, const Box& cells, int layers)
{
    grid_ = grid;
    cells_ = cells;
    maps_.resize(layers);
    for (Map& map : maps_)
        map.pgrid_create(cells);
}

void PinMaps::pgrid_window_fill(const MapperObject& object, int32_t reach)
{
    const Box grown = object.shape.box.grown(reach);
    const Box inside{grid_.index_above(grown.low), grid_.index_below(grown.high)};
    // The marks reach one cell below and to the left of the points too near, and when there are none, the
    // row or column beyond.
    if (!cells_.overlaps({inside.low - Point{1, 1},
                          {std::max(inside.low.x, inside.high.x), std::max(inside.low.y, inside.high.y)}}))
        return;
    for (int layer = 0; layer < std::ssize(maps_); ++layer)
        if (object.layer == layer || object.layer == every_layer)
            mark(maps_[layer], inside, object.shape.kind == Shape::Kind::box);
}

/// `inside` holds the grid points too near to the object's box; it is empty when they all miss it.
void PinMaps::mark(Map& map, const Box& inside, bool solid)
{
    constexpr unsigned unsure = unsure_up | unsure_right | unsure_diagonals;
    const auto row = [&](int y, unsigned bits) {
        map.pgrid_or({{inside.low.x, y}, {inside.high.x, y}}, bits);
    };
    const auto column = [&](int x, unsigned bits) {
        map.pgrid_or({{x, inside.low.y}, {x, inside.high.y}}, bits);
    };
    const Point corner = inside.low - Point{1, 1};

    row(corner.y, unsure_up | unsure_diagonals);
    row(inside.high.y, unsure);
    row(inside.low.y, unsure_right);
    column(corner.x, unsure_right | unsure_diagonals);
    column(inside.high.x, unsure);
    column(inside.low.x, unsure_up);
    map.pgrid_or({corner, corner}, unsure_diagonals);
    map.pgrid_or(inside, solid ? blocked : unsure);
}

} // namespace tessel::ripup
