#include "routing/ripup/engine/search/pin_maps.h"

#include "routing/ripup/engine/allocation.h"

#include <bit>
#include <cstring>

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

/// The same marks, for the cells of a row pattern's width from x_low on: the rows between the lowest and the
/// highest point are marked alike, so there are four kinds of row at most. Each kind, and where its cells
/// fall in a row, is worked out once for all the maps. Unless they are a part of those marked, the cells
/// begin with the corner's and hold all the rest.
template <bool Part>
std::array<PinMaps::RowKind, 4> PinMaps::row_kinds(const Box& inside, unsigned fill, int x_low, int cells)
{
    constexpr uint64_t every_cell = 0x1111'1111'1111'1111;
    const Point corner = inside.low - Point{1, 1};
    const int x_high = x_low + cells - 1;
    const auto at = [&](int x, uint64_t bits) {
        return !Part || (x >= x_low && x <= x_high) ? bits << (x - x_low) * 4 : 0;
    };
    const int run_low = std::max(inside.low.x, x_low);
    const int run = std::min(inside.high.x, x_high) - run_low + 1;
    const uint64_t run_cells = run > 0 ? at(run_low, every_cell >> (64 - 4 * run)) : 0;
    const auto pattern_of = [&](int y) {
        const bool in_column = y >= inside.low.y && y <= inside.high.y;
        const uint64_t row_bits = (y == corner.y ? unsure_up | unsure_diagonals : 0) |
                                  (y == inside.high.y ? unsure : 0) | (y == inside.low.y ? unsure_right : 0) |
                                  (in_column ? fill : 0);
        uint64_t pattern = (y == corner.y ? at(corner.x, unsure_diagonals) : 0) | row_bits * run_cells;
        if (in_column)
            pattern |= at(corner.x, unsure_right | unsure_diagonals) | at(inside.high.x, unsure) |
                       at(inside.low.x, unsure_up);
        return pattern;
    };
    const bool tall = inside.low.y < inside.high.y;
    return {{{corner.y, corner.y, pattern_of(corner.y)},
             {inside.low.y, inside.low.y, pattern_of(inside.low.y)},
             {inside.low.y + 1, inside.high.y - 1, tall ? pattern_of(inside.low.y + 1) : 0},
             {inside.high.y, inside.high.y, tall ? pattern_of(inside.high.y) : 0}}};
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

} // namespace tessel::ripup

namespace tessel::ripup {

void PinMaps::pgrid_window_mark(const WindowCache::Entry& entry, int32_t reach)
{
    mark_entry(entry, reach);
}

void PinMaps::pgrid_window_copy(const PinMaps& from, const Box& cells)
{
    for (size_t layer = 0; layer < maps_.size(); ++layer)
        maps_[layer].pgrid_copy(from.maps_[layer], cells);
}

namespace {

bool is_empty(const Box& box)
{
    return box.low.x > box.high.x || box.low.y > box.high.y;
}

int64_t cell_count(const Box& cells)
{
    return (int64_t{cells.width()} + 1) * (int64_t{cells.height()} + 1);
}

/// Where the things lie that may mark a box of cells: a thing marks only the cells whose points lie within
/// the reach and a pitch of its box.
Box area_marking(const RoutingGrid& grid, const Box& cells, int32_t reach)
{
    return Box{grid.point_at(cells.low), grid.point_at(cells.high)}.grown(reach + grid.pitch);
}

/// A cell's four marks, a bit each, as a byte each of one in the order of the bits.
constexpr std::array<uint32_t, 16> counted = [] {
    std::array<uint32_t, 16> bytes{};
    for (unsigned marks = 0; marks < 16; ++marks)
        for (unsigned bit = 0; bit < 4; ++bit)
            bytes[marks] |= (marks >> bit & 1) << 8 * bit;
    return bytes;
}();

/// The marks of a cell whose counts are not nought: the byte of each count gives its high bit, and one
/// multiplication gathers the bits.
inline unsigned marks_of(uint32_t counts)
{
    constexpr uint32_t low_bits = 0x7f7f'7f7f;
    const uint32_t some = (((counts & low_bits) + low_bits) | counts) & ~low_bits;
    return static_cast<unsigned>(((uint64_t{some} >> 7) * 0x20'4081) >> 21 & 15);
}

} // namespace

template <typename Visit>
void PinMaps::for_each_marked_cell(const WindowCache::Entry& entry, int32_t reach, Visit&& visit) const
{
    using enum WindowCache::Entry::Form;
    constexpr uint64_t every_cell = 0x1111'1111'1111'1111;
    // The layers and marks as `mark_entry` and `mark_around` find them.
    int first_layer = 0;
    int last_layer = layers() - 1;
    if (entry.layers != WindowCache::every_layer_bits) {
        first_layer = last_layer = std::countr_zero(entry.layers);
        if (first_layer >= layers())
            return;
    }
    const Box grown = entry.box.grown(reach);
    const Box inside{grid_.index_above(grown.low), grid_.index_below(grown.high)};
    const Box marked = common_part(marked_by(inside), cells_);
    if (marked.low.x > marked.high.x || marked.low.y > marked.high.y)
        return;
    const unsigned fill = entry.form == box || entry.form == upright_line ? blocked : unsure;
    for (int x_low = marked.low.x; x_low <= marked.high.x; x_low += Map::pattern_cells) {
        const int cells = std::min(Map::pattern_cells, marked.high.x - x_low + 1);
        const auto column = static_cast<size_t>(x_low - cells_.low.x);
        for (const RowKind& kind : row_kinds<true>(inside, fill, x_low, cells)) {
            const int low = std::max(kind.low, marked.low.y);
            const int high = std::min(kind.high, marked.high.y);
            // A bit for each cell that the kind marks.
            const uint64_t marking =
                (kind.pattern | kind.pattern >> 1 | kind.pattern >> 2 | kind.pattern >> 3) & every_cell;
            if (marking == 0 || low > high)
                continue;
            for (int layer = first_layer; layer <= last_layer; ++layer)
                for (int y = low; y <= high; ++y) {
                    const size_t row = static_cast<size_t>(y - cells_.low.y) * places_per_row_;
                    for (uint64_t left = marking; left != 0; left &= left - 1) {
                        const int cell = std::countr_zero(left) / 4;
                        visit(layer, y, row, column + static_cast<size_t>(cell),
                              static_cast<unsigned>(kind.pattern >> 4 * cell & 15));
                    }
                }
        }
    }
}

template <bool In>
bool BoardPinMaps::count(Board& board, const WindowCache::Entry& entry)
{
    bool fits = true;
    board.maps.for_each_marked_cell(
        entry, board.setting.reach, [&](int layer, int y, size_t row, size_t column, unsigned marks) {
            const uint32_t one = counted[marks];
            uint32_t& bytes = board.counts[layer * board.layer_counts + row + column];
            if constexpr (In) {
                const uint32_t sum = bytes + one;
                // A carry from one byte into the next, or out of the last.
                fits = fits && ((sum ^ bytes ^ one) & 0x0101'0100) == 0 && sum >= bytes;
                bytes = sum;
            } else {
                bytes -= one;
            }
            const unsigned shift = column % 8 * 4;
            uint32_t& word = board.maps.maps_[layer].pgrid_row_words(y)[column / 8];
            word = (word & ~(uint32_t{15} << shift)) | marks_of(bytes) << shift;
        });
    return fits;
}

bool BoardPinMaps::take_in_changes(Board& board, const Mapper& mapper)
{
    const std::span<const int> changes = mapper.changes().subspan(board.changes);
    board.changes = mapper.changes().size();
    bool fits = true;
    for (const int change : changes) {
        const Mapper::Change taken = Mapper::change_of(change);
        const WindowCache::Entry& entry = mapper.entry(taken.node);
        if (taken.shown)
            fits = count<true>(board, entry) && fits;
        else
            count<false>(board, entry);
    }
    return fits;
}

BoardPinMaps::Board* BoardPinMaps::board_for(const Mapper& mapper, const RoutingGrid& grid, const Box& cells,
                                             int layers, int32_t reach)
{
    const Setting setting{grid, reach, layers, mapper.builds()};
    const auto found = std::ranges::find_if(
        boards_, [&](const Board& board) { return board.made && board.setting == setting; });
    const auto refuse = [&](Board& board) {
        board.made = false;
        refused_ = setting;
        return nullptr;
    };
    if (found != boards_.end() && found->changes <= mapper.changes().size() &&
        found->maps.cells().contains(cells.low) && found->maps.cells().contains(cells.high)) {
        found->used = ++uses_;
        return take_in_changes(*found, mapper) ? &*found : refuse(*found);
    }
    if (refused_ == setting)
        return nullptr;
    // A board is made for all the things on it, or grown to take in a window beyond them.
    Box around = cells;
    if (found != boards_.end()) {
        around = around.including(found->maps.cells());
    } else if (const Box extent = mapper.extent(); !is_empty(extent)) {
        around = around.including(Box{grid.index_below(extent.low), grid.index_above(extent.high)});
    }
    around = around.grown(spare_cells);
    if (cell_count(around) * layers > most_cells) {
        refused_ = setting;
        return nullptr;
    }
    Board& board = found != boards_.end() ? *found
                                          : *std::ranges::min_element(boards_, std::less{},
                                                                      [](const Board& b) { return b.used; });
    board.setting = setting;
    board.changes = mapper.changes().size();
    board.used = ++uses_;
    board.made = false;
    if (!board.maps.pgrid_window_create(grid, around, layers))
        return refuse(board);
    board.layer_counts = board.maps.places_per_row_ * (static_cast<size_t>(around.height()) + 1);
    const size_t counts = board.layer_counts * layers;
    if (!sr_try_allocate(Checkpoint::window_pin_maps, counts * sizeof(uint32_t),
                         [&] { board.counts.assign(counts, 0); })) {
        board.maps.pgrid_window_free();
        return refuse(board);
    }
    board.made = true;
    bool fits = true;
    mapper.for_each_entry_overlapping(
        area_marking(grid, around, reach),
        [&](const WindowCache::Entry& entry) { fits = count<true>(board, entry) && fits; });
    return fits ? &board : refuse(board);
}

template <typename Accept>
bool BoardPinMaps::mark_afresh(PinMaps& maps, const Mapper& mapper, const Box& region, int32_t reach,
                               Accept&& accept)
{
    if (!part_.pgrid_window_create(maps.grid(), region, maps.layers()))
        return false;
    mapper.for_each_entry_overlapping(area_marking(maps.grid(), region, reach),
                                      [&](const WindowCache::Entry& entry) {
                                          if (accept(entry))
                                              part_.pgrid_window_mark(entry, reach);
                                      });
    maps.pgrid_window_copy(part_, region);
    return true;
}

bool BoardPinMaps::fill_window(PinMaps& maps, const Mapper& mapper, const RoutingGrid& grid, const Box& cells,
                               int layers, const Box& surroundings,
                               std::span<const WindowCache::Entry> entries, const OwnCopper& own,
                               int32_t reach)
{
    if (!maps.pgrid_window_create(grid, cells, layers))
        return false;
    Board* const board = board_for(mapper, grid, cells, layers, reach);
    if (board == nullptr) {
        maps.pgrid_window_fill(entries, own, reach);
        return true;
    }
    maps.pgrid_window_copy(board->maps, cells);
    // Where the window's own copper marks its cells, the marks are those whose counts it does not make up.
    bool own_marks = false;
    for (const WindowCache::Entry& entry : entries) {
        if (!own.includes(entry.owner()))
            continue;
        if (!own_marks) {
            own_marks = true;
            // The counts are left at nought where they were read, so only a larger window adds to them.
            const size_t needed = maps.places_per_row_ * (static_cast<size_t>(cells.height()) + 1) * layers;
            const size_t rows = (static_cast<size_t>(cells.height()) + 1) * layers;
            const bool had = sr_try_allocate(Checkpoint::window_pin_maps,
                                             needed * sizeof(uint32_t) + rows * sizeof(own_rows_[0]), [&] {
                                                 if (own_counts_.size() < needed)
                                                     own_counts_.resize(needed);
                                                 own_rows_.assign(rows, {maps.places_per_row_, 0});
                                             });
            if (!had) {
                maps.pgrid_window_free();
                return false;
            }
        }
        const size_t layer_counts = maps.places_per_row_ * (static_cast<size_t>(cells.height()) + 1);
        maps.for_each_marked_cell(entry, reach,
                                  [&](int layer, int, size_t row, size_t column, unsigned marks) {
                                      own_counts_[layer * layer_counts + row + column] += counted[marks];
                                  });
        // The columns that it may mark, on every layer.
        const Box marked = common_part(maps.pgrid_marked_cells(entry.box, reach), cells);
        if (is_empty(marked))
            continue;
        const auto first = static_cast<size_t>(marked.low.x - cells.low.x);
        const auto last = static_cast<size_t>(marked.high.x - cells.low.x) + 1;
        for (int layer = 0; layer < layers; ++layer)
            for (int y = marked.low.y; y <= marked.high.y; ++y) {
                auto& [from, to] =
                    own_rows_[static_cast<size_t>(layer) * (cells.height() + 1) + (y - cells.low.y)];
                from = std::min(from, first);
                to = std::max(to, last);
            }
    }
    if (own_marks) {
        const size_t layer_counts = maps.places_per_row_ * (static_cast<size_t>(cells.height()) + 1);
        const Point corner = cells.low - board->maps.cells().low;
        const size_t from_board =
            static_cast<size_t>(corner.y) * board->maps.places_per_row_ + static_cast<size_t>(corner.x);
        for (int layer = 0; layer < layers; ++layer)
            for (int y = cells.low.y; y <= cells.high.y; ++y) {
                const auto [first, last] =
                    own_rows_[static_cast<size_t>(layer) * (cells.height() + 1) + (y - cells.low.y)];
                const size_t row = static_cast<size_t>(y - cells.low.y) * maps.places_per_row_;
                const uint32_t* const counts =
                    &board->counts[layer * board->layer_counts + from_board +
                                   static_cast<size_t>(y - cells.low.y) * board->maps.places_per_row_];
                uint32_t* const owns = &own_counts_[layer * layer_counts + row];
                uint32_t* const words = maps.maps_[layer].pgrid_row_words(y);
                // A word's cells that own copper does not mark keep the board's marks.
                for (size_t word = first / 8; word * 8 < last; ++word) {
                    uint32_t* const own_counts = owns + word * 8;
                    std::array<uint64_t, 4> pairs;
                    std::memcpy(pairs.data(), own_counts, sizeof pairs);
                    if ((pairs[0] | pairs[1] | pairs[2] | pairs[3]) == 0)
                        continue;
                    uint32_t bits = words[word];
                    for (unsigned cell = 0; cell < 8; ++cell)
                        if (own_counts[cell] != 0) {
                            const unsigned shift = cell * 4;
                            const uint32_t all = counts[word * 8 + cell];
                            bits = (bits & ~(uint32_t{15} << shift)) | marks_of(all - own_counts[cell])
                                                                           << shift;
                            own_counts[cell] = 0;
                        }
                    words[word] = bits;
                }
            }
    }
    // Things beyond the surroundings, which the window leaves out, mark only the cells whose points lie
    // within the reach and a pitch of its sides.
    const int32_t margin = reach + grid.pitch;
    const Box inner{grid.index_above(surroundings.low + Point{margin, margin}),
                    grid.index_below(surroundings.high - Point{margin, margin})};
    const Box edges[] = {
        {cells.low, {cells.high.x, std::min(cells.high.y, inner.low.y - 1)}},
        {{cells.low.x, std::max(cells.low.y, inner.high.y + 1)}, cells.high},
        {cells.low, {std::min(cells.high.x, inner.low.x - 1), cells.high.y}},
        {{std::max(cells.low.x, inner.high.x + 1), cells.low.y}, cells.high},
    };
    const auto in_window = [&](const WindowCache::Entry& entry) {
        return entry.box.overlaps(surroundings) && !own.includes(entry.owner());
    };
    for (const Box& edge : edges)
        if (!is_empty(edge) && !mark_afresh(maps, mapper, edge, reach, in_window)) {
            maps.pgrid_window_free();
            return false;
        }
    return true;
}

} // namespace tessel::ripup
