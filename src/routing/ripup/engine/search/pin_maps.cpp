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
    // Most things around a window lie beyond its cells and leave no marks.
    if (!cells_.overlaps(marked_by(inside)))
        return;
    for (int layer = 0; layer < std::ssize(maps_); ++layer)
        if (object.layer == layer || object.layer == every_layer)
            mark(maps_[layer], inside, object.shape.kind == Shape::Kind::box);
}

/// `inside` holds the grid points too near to the object's box; it is empty when they all miss it.
void PinMaps::mark(Map& map, const Box& inside, bool solid)
{
    constexpr unsigned unsure = unsure_up | unsure_right | unsure_diagonals;
    const unsigned fill = solid ? blocked : unsure;
    const Point corner = inside.low - Point{1, 1};
    const Box marked = marked_by(inside);
    if (marked.width() < Map::pattern_cells) {
        mark_by_rows(map, inside, fill);
        return;
    }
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

/// The same marks for a thing a few cells wide: the rows between the lowest and the highest point are marked
/// alike, so there are four kinds of row at most.
void PinMaps::mark_by_rows(Map& map, const Box& inside, unsigned fill)
{
    constexpr unsigned unsure = unsure_up | unsure_right | unsure_diagonals;
    constexpr uint64_t every_cell = 0x1111'1111'1111'1111;
    const Point corner = inside.low - Point{1, 1};
    const int cells = marked_by(inside).width() + 1;
    const auto at = [&](int x, uint64_t bits) { return bits << (x - corner.x) * 4; };
    const auto mark_rows = [&](int y_low, int y_high) {
        const int y = y_low;
        const bool in_column = y >= inside.low.y && y <= inside.high.y;
        const uint64_t row_bits = (y == corner.y ? unsure_up | unsure_diagonals : 0) |
                                  (y == inside.high.y ? unsure : 0) | (y == inside.low.y ? unsure_right : 0) |
                                  (in_column ? fill : 0);
        const int run = inside.high.x - inside.low.x + 1;
        uint64_t pattern = y == corner.y ? unsure_diagonals : 0;
        if (run > 0)
            pattern |= at(inside.low.x, row_bits * (every_cell >> (64 - 4 * run)));
        if (in_column)
            pattern |= at(corner.x, unsure_right | unsure_diagonals) | at(inside.high.x, unsure) |
                       at(inside.low.x, unsure_up);
        map.pgrid_or_pattern(y_low, y_high, corner.x, pattern, cells);
    };
    mark_rows(corner.y, corner.y);
    mark_rows(inside.low.y, inside.low.y);
    if (inside.low.y < inside.high.y) {
        mark_rows(inside.low.y + 1, inside.high.y - 1);
        mark_rows(inside.high.y, inside.high.y);
    }
}

} // namespace tessel::ripup
