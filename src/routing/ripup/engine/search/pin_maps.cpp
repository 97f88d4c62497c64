// The window's pin maps: made, and marked thing by thing. The marking stays in this one file so that
// `mark_around` and `mark_within_pair`, where most things of a window are marked, inline into each fill.
#include "routing/ripup/engine/search/pin_maps.h"

#include "routing/ripup/engine/allocation.h"
#include "routing/ripup/engine/search/marked_cells.h"

#include <bit>

namespace tessel::ripup {

bool PinMaps::pgrid_window_create(const RoutingGrid& grid, const Box& cells, int layers)
{
    grid_ = grid;
    cells_ = cells;
    const size_t bytes = (static_cast<size_t>(cells.width()) / 8 + 1) * (cells.height() + 1) * 4 * layers;
    const bool made = sr_try_allocate(Checkpoint::window_pin_maps, bytes, [&] {
        maps_.resize(layers);
        for (Map& map : maps_)
            map.pgrid_create(cells);
    });
    if (!made)
        pgrid_window_free();
    if (maps_.empty())
        return made;
    places_per_row_ = maps_.front().pgrid_place({cells.low.x, cells.low.y + 1});
    const Point size{std::max(cells.width() + 1, 0), std::max(cells.height() + 1, 0)};
    for (int direction = 0; direction < direction_count; ++direction) {
        const auto towards = static_cast<Direction>(direction);
        const Point step = direction_steps[direction];
        const Point lower_left{std::min(step.x, 0), std::min(step.y, 0)};
        moves_[direction] = {-lower_left,
                             static_cast<uint32_t>(std::max(size.x - std::abs(step.x), 0)),
                             static_cast<uint32_t>(std::max(size.y - std::abs(step.y), 0)),
                             maps_.front().pgrid_step(step),
                             maps_.front().pgrid_step(lower_left),
                             is_diagonal(towards)     ? unsure_diagonals
                             : is_horizontal(towards) ? unsure_right
                                                      : unsure_up};
    }
    return true;
}

/// The marks of `mark`, for a thing whose marked cells lie on the maps and within two words of each row from
/// the corner's column: each kind of row as one pattern placed in the words, once for all the maps. Kept
/// inline, with `mark_around`: most things of a window are marked here.
void PinMaps::mark_within_pair(std::span<Map> maps, const Box& inside, unsigned fill, Map::Column column)
{
    constexpr uint64_t every_cell = 0x1111'1111'1111'1111;
    const Point corner = inside.low - Point{1, 1};
    const auto at = [&](int x, uint64_t bits) { return bits << (column.shift + (x - corner.x) * 4); };
    const int run = inside.high.x - inside.low.x + 1;
    const uint64_t run_cells = run > 0 ? at(inside.low.x, every_cell >> (64 - 4 * run)) : 0;
    const bool has_column = inside.low.y <= inside.high.y;
    const uint64_t column_bits = at(corner.x, unsure_right | unsure_diagonals) | at(inside.high.x, unsure) |
                                 at(inside.low.x, unsure_up);
    const uint64_t corner_row =
        at(corner.x, unsure_diagonals) |
        ((unsure_up | unsure_diagonals) | (inside.high.y == corner.y ? unsure : 0)) * run_cells;
    const uint64_t low_row =
        (unsure_right | (inside.high.y == inside.low.y ? unsure : 0) | (has_column ? fill : 0)) * run_cells |
        (has_column ? column_bits : 0);
    const uint64_t middle_rows = fill * run_cells | column_bits;
    const uint64_t high_row = (unsure | fill) * run_cells | column_bits;
    // The rows from the corner's to the highest point's, or else to the lowest's.
    const int last = std::max(inside.low.y, inside.high.y);
    for (Map& map : maps)
        map.pgrid_or_pairs(column.word, corner.y, last, corner_row, low_row, middle_rows, high_row);
}

void PinMaps::mark_around(const Box& box, std::span<Map> maps, bool solid, int32_t reach)
{
    if (maps.empty())
        return;
    const Box grown = box.grown(reach);
    const Box inside{grid_.index_above(grown.low), grid_.index_below(grown.high)};
    const Box marked = marked_by(inside);
    // Most things around a window lie beyond its cells and leave no marks.
    if (!cells_.overlaps(marked))
        return;
    const unsigned fill = solid ? blocked : unsure;
    if (marked.width() < Map::pattern_cells) {
        // Most things are small and lie wholly on the maps.
        const Map::Column column = maps.front().pgrid_column(marked.low.x);
        if (cells_.contains(marked.low) && cells_.contains(marked.high) &&
            column.shift + 4 * (marked.width() + 1) <= 64)
            mark_within_pair(maps, inside, fill, column);
        else
            mark_by_rows<false>(maps, inside, fill, marked.low.x, marked.width() + 1);
        return;
    }
    // A wider thing is marked a row pattern's width at a time, over the window's cells only.
    const int last = std::min(marked.high.x, cells_.high.x);
    for (int x_low = std::max(marked.low.x, cells_.low.x); x_low <= last; x_low += Map::pattern_cells)
        mark_by_rows<true>(maps, inside, fill, x_low, std::min(Map::pattern_cells, last - x_low + 1));
}

void PinMaps::pgrid_window_fill(const MapperObject& object, int32_t reach)
{
    const std::span<Map> maps = object.layer == every_layer ? std::span{maps_}
                                : object.layer >= 0 && object.layer < std::ssize(maps_)
                                    ? std::span{maps_}.subspan(object.layer, 1)
                                    : std::span<Map>{};
    mark_around(object.shape.box, maps, object.shape.kind == Shape::Kind::box, reach);
}

/// From what the window's cache holds of the object.
void PinMaps::mark_entry(const WindowCache::Entry& entry, int32_t reach)
{
    using enum WindowCache::Entry::Form;
    // A layer without a bit of its own has none of the maps.
    const auto layer = static_cast<size_t>(std::countr_zero(entry.layers));
    const std::span<Map> maps = entry.layers == WindowCache::every_layer_bits ? std::span{maps_}
                                : layer < maps_.size() ? std::span{maps_}.subspan(layer, 1)
                                                       : std::span<Map>{};
    mark_around(entry.box, maps, entry.form == box || entry.form == upright_line, reach);
}

void PinMaps::pgrid_window_fill(std::span<const WindowCache::Entry> entries, const OwnCopper& own,
                                int32_t reach)
{
    for (const WindowCache::Entry& entry : entries)
        if (!own.includes(entry.owner()))
            mark_entry(entry, reach);
}

void PinMaps::pgrid_window_fill_by_cells(const MapperObject& object, int32_t reach)
{
    const Box grown = object.shape.box.grown(reach);
    const Box inside{grid_.index_above(grown.low), grid_.index_below(grown.high)};
    for (int layer = 0; layer < std::ssize(maps_); ++layer)
        if (object.layer == layer || object.layer == every_layer)
            mark(maps_[layer], inside, object.shape.kind == Shape::Kind::box);
}

/// `inside` holds the grid points too near to the object's box; it is empty when they all miss it.
void PinMaps::mark(Map& map, const Box& inside, bool solid)
{
    const unsigned fill = solid ? blocked : unsure;
    const Point corner = inside.low - Point{1, 1};
    const Box marked = marked_by(inside);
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

template <bool Part>
void PinMaps::mark_by_rows(std::span<Map> maps, const Box& inside, unsigned fill, int x_low, int cells)
{
    const Map::RowSpan span = maps.front().pgrid_row_span(x_low, cells);
    if (span.words == 0)
        return;
    const std::array<RowKind, 4> rows = row_kinds<Part>(inside, fill, x_low, cells);
    for (Map& map : maps)
        for (const RowKind& kind : rows)
            map.pgrid_or_span(span, kind.low, kind.high, kind.pattern);
}

void PinMaps::pgrid_window_mark(const WindowCache::Entry& entry, int32_t reach)
{
    mark_entry(entry, reach);
}

void PinMaps::pgrid_window_copy(const PinMaps& from, const Box& cells)
{
    for (size_t layer = 0; layer < maps_.size(); ++layer)
        maps_[layer].pgrid_copy(from.maps_[layer], cells);
}

} // namespace tessel::ripup
