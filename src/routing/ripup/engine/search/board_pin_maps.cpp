/*
 * Makes a window's pin maps by copying from counts kept for the whole board, and falls back on
 * filling them from the window's entries when no board can serve. `fill_window` gets a board that
 * is up to date from `board_for`, copies its marks, takes out the window's own copper and then
 * marks the edge cells afresh. A board keeps a count for each mark, not just the mark, so that one
 * object can go while others still set the same mark. The scratch counts in `own_counts_` pass
 * from window to window and must be all nought between calls.
 */
#include "routing/ripup/engine/search/board_pin_maps.h"

#include "routing/ripup/engine/allocation.h"
#include "routing/ripup/engine/search/marked_cells.h"

#include <bit>
#include <cstring>

namespace tessel::ripup {

namespace {

// Corners are inclusive, so a box of a single point is not empty; `common_part` and the edge
// strips below yield inverted boxes for nothing.
bool is_empty(const Box& box)
{
    return box.low.x > box.high.x || box.low.y > box.high.y;
}

// Inclusive corners add one each way: cells (0, 0) to (9, 4) make 10 * 5 = 50. The 64-bit product
// keeps large boxes from overflowing before they are compared with `most_cells`.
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
    // Marks 5 (bits 0 and 2) become 0x00010001, so one 32-bit addition or subtraction updates all
    // four counts of a cell.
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
    // Adding 0x7f to the low seven bits of a byte carries into its high bit unless they are all 0,
    // and can't spill into the next byte. Or-ing in the counts themselves catches a byte of
    // exactly 128.
    const uint32_t some = (((counts & low_bits) + low_bits) | counts) & ~low_bits;
    // The factor has bits 0, 7, 14 and 21, which bring the flag of byte k from bit 8k to bit 21 +
    // k. Counts 0x00020001 leave flags at bits 0 and 16, which land on 21 and 23 and give marks 5.
    return static_cast<unsigned>(((uint64_t{some} >> 7) * 0x20'4081) >> 21 & 15);
}

} // namespace

template <bool In>
bool BoardPinMaps::count(Board& board, const WindowCache::Entry& entry)
{
    bool fits = true;
    // The counts and the maps' marks change together, so a cell's four bits are nought exactly
    // where its counts are.
    board.maps.for_each_marked_cell(
        entry, board.setting.reach, [&](int layer, int y, size_t row, size_t column, unsigned marks) {
            const uint32_t one = counted[marks];
            uint32_t& bytes = board.counts[layer * board.layer_counts + row + column];
            if constexpr (In) {
                // The exclusive-or leaves the carries into each bit. A byte at 255 plus 1 carries
                // into bit 8, which the mask finds; a carry out of the top byte wraps the sum
                // below its old value. The counting goes on regardless, and the caller must give
                // up a board that reports false.
                const uint32_t sum = bytes + one;
                // A carry from one byte into the next, or out of the last.
                fits = fits && ((sum ^ bytes ^ one) & 0x0101'0100) == 0 && sum >= bytes;
                bytes = sum;
            } else {
                // No borrow is looked for: what is taken out must have been counted in before, or
                // neighbouring bytes are spoilt.
                bytes -= one;
            }
            // A word holds eight cells of four bits each: column 13 is in word 1, at shift 20.
            const unsigned shift = column % 8 * 4;
            uint32_t& word = board.maps.maps_[layer].pgrid_row_words(y)[column / 8];
            word = (word & ~(uint32_t{15} << shift)) | marks_of(bytes) << shift;
        });
    return fits;
}

bool BoardPinMaps::take_in_changes(Board& board, const Mapper& mapper)
{
    // The caller must see to it that the mapper's list is no shorter than what the board has
    // already taken in, as `subspan` can't start beyond the end.
    const std::span<const int> changes = mapper.changes().subspan(board.changes);
    board.changes = mapper.changes().size();
    bool fits = true;
    for (const int change : changes) {
        const Mapper::Change taken = Mapper::change_of(change);
        const WindowCache::Entry& entry = mapper.entry(taken.node);
        // The count stands before the `&&`, so that it still runs after an earlier one has failed.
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
    // The build number is part of the setting, so counts from an earlier build of the mapper never
    // match, nor does a refusal made on one.
    const Setting setting{grid, reach, layers, mapper.builds()};
    const auto found = std::ranges::find_if(
        boards_, [&](const Board& board) { return board.made && board.setting == setting; });
    // The board is no longer found after this, and the remembered setting spares later windows of
    // the same build from trying again in vain.
    const auto refuse = [&](Board& board) {
        board.made = false;
        refused_ = setting;
        return nullptr;
    };
    // A board that has taken in more changes than the mapper now lists can't be caught up and is
    // remade below.
    if (found != boards_.end() && found->changes <= mapper.changes().size() &&
        found->maps.cells().contains(cells.low) && found->maps.cells().contains(cells.high)) {
        found->used = ++uses_;
        return take_in_changes(*found, mapper) ? &*found : refuse(*found);
    }
    // Tested after the lookup, so a board that stays made still serves the windows inside it, even
    // when a larger window with the same setting was refused.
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
    // On six layers, 295 by 295 cells make 522150 and pass, while 296 by 296 make 525696 and
    // exceed the 524288 allowed. A board already found is left as it was.
    if (cell_count(around) * layers > most_cells) {
        refused_ = setting;
        return nullptr;
    }
    // Slots never used have `used` at 0 and so go first.
    Board& board = found != boards_.end() ? *found
                                          : *std::ranges::min_element(boards_, std::less{},
                                                                      [](const Board& b) { return b.used; });
    board.setting = setting;
    // The entries counted below are the mapper's present ones, so the changes up to now must not
    // be taken in again.
    board.changes = mapper.changes().size();
    board.used = ++uses_;
    // Until the counts have their memory, the slot must not pass for a made board with its new
    // setting.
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
    // The scratch maps hold just the region, so replacing its cells also drops marks of objects
    // that `accept` turns away.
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
    // The edges must come last: taking out own copper sets marks from the board's counts, which
    // would bring back things beyond the surroundings.
    maps.pgrid_window_copy(board->maps, cells);
    if (!take_out_own_copper(maps, *board, cells, layers, entries, own, reach) ||
        !mark_edges_afresh(maps, mapper, cells, surroundings, own, reach)) {
        maps.pgrid_window_free();
        return false;
    }
    return true;
}

bool BoardPinMaps::take_out_own_copper(PinMaps& maps, const Board& board, const Box& cells, int layers,
                                       std::span<const WindowCache::Entry> entries, const OwnCopper& own,
                                       int32_t reach)
{
    bool own_marks = false;
    for (const WindowCache::Entry& entry : entries) {
        if (!own.includes(entry.owner()))
            continue;
        // Windows without own copper need no scratch memory. It is asked for before anything is
        // counted, so a failure leaves the counts at nought.
        if (!own_marks) {
            own_marks = true;
            // The counts are left at nought where they were read, so only a larger window adds to them.
            const size_t needed = maps.places_per_row_ * (static_cast<size_t>(cells.height()) + 1) * layers;
            const size_t rows = (static_cast<size_t>(cells.height()) + 1) * layers;
            const bool had = sr_try_allocate(Checkpoint::window_pin_maps,
                                             needed * sizeof(uint32_t) + rows * sizeof(own_rows_[0]), [&] {
                                                 if (own_counts_.size() < needed)
                                                     own_counts_.resize(needed);
                                                 // Each row starts as an empty range, from past its
                                                 // end to 0, which the loop over words passes by.
                                                 own_rows_.assign(rows, {maps.places_per_row_, 0});
                                             });
            if (!had)
                return false;
        }
        const size_t layer_counts = maps.places_per_row_ * (static_cast<size_t>(cells.height()) + 1);
        maps.for_each_marked_cell(entry, reach,
                                  [&](int layer, int, size_t row, size_t column, unsigned marks) {
                                      // No overflow check is needed: these entries are among those
                                      // the board counted, so no byte can exceed the board's.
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
                // The range runs from `from` up to but not including `to`, and may also cover
                // layers that the entry doesn't touch; their counts stay nought.
                from = std::min(from, first);
                to = std::max(to, last);
            }
    }
    if (own_marks)
        mark_less_own_counts(maps, board, cells, layers);
    return true;
}

void BoardPinMaps::mark_less_own_counts(PinMaps& maps, const Board& board, const Box& cells, int layers)
{
    const size_t layer_counts = maps.places_per_row_ * (static_cast<size_t>(cells.height()) + 1);
    // With the board's low corner at (-16, -16), 64 places a row and the window's at (4, 2), the
    // offset is 18 * 64 + 20 = 1172.
    const Point corner = cells.low - board.maps.cells().low;
    const size_t from_board =
        static_cast<size_t>(corner.y) * board.maps.places_per_row_ + static_cast<size_t>(corner.x);
    for (int layer = 0; layer < layers; ++layer)
        for (int y = cells.low.y; y <= cells.high.y; ++y) {
            const auto [first, last] =
                own_rows_[static_cast<size_t>(layer) * (cells.height() + 1) + (y - cells.low.y)];
            const size_t row = static_cast<size_t>(y - cells.low.y) * maps.places_per_row_;
            const uint32_t* const counts =
                &board.counts[layer * board.layer_counts + from_board +
                              static_cast<size_t>(y - cells.low.y) * board.maps.places_per_row_];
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
                        // With 0x00010001 on the board and 0x00000001 its own, 0x00010000 is left:
                        // mark 0 goes and mark 2 stays, as another object sets it.
                        bits = (bits & ~(uint32_t{15} << shift)) | marks_of(all - own_counts[cell]) << shift;
                        // Clearing here keeps the scratch counts at nought for the next window,
                        // whose rows may be of another length.
                        own_counts[cell] = 0;
                    }
                words[word] = bits;
            }
        }
}

bool BoardPinMaps::mark_edges_afresh(PinMaps& maps, const Mapper& mapper, const Box& cells,
                                     const Box& surroundings, const OwnCopper& own, int32_t reach)
{
    const RoutingGrid& grid = maps.grid();
    // Things beyond the surroundings, which the window leaves out, mark only the cells whose points lie
    // within the reach and a pitch of its sides.
    const int32_t margin = reach + grid.pitch;
    const Box inner{grid.index_above(surroundings.low + Point{margin, margin}),
                    grid.index_below(surroundings.high - Point{margin, margin})};
    // Strips below, above, left and right of the inner cells, clipped to the window. With rows 0
    // to 99 and inner rows 3 to 96, the first two take 0 to 2 and 97 to 99. Corners are marked
    // twice with the same result, and if the surroundings are too small for any inner cells, the
    // strips cover the whole window.
    const Box edges[] = {
        {cells.low, {cells.high.x, std::min(cells.high.y, inner.low.y - 1)}},
        {{cells.low.x, std::max(cells.low.y, inner.high.y + 1)}, cells.high},
        {cells.low, {std::min(cells.high.x, inner.low.x - 1), cells.high.y}},
        {{std::max(cells.low.x, inner.high.x + 1), cells.low.y}, cells.high},
    };
    const auto in_window = [&](const WindowCache::Entry& entry) {
        // The same choice as in the window's own fill: objects that overlap the surroundings, less
        // its own copper.
        return entry.box.overlaps(surroundings) && !own.includes(entry.owner());
    };
    for (const Box& edge : edges)
        if (!is_empty(edge) && !mark_afresh(maps, mapper, edge, reach, in_window))
            return false;
    return true;
}

} // namespace tessel::ripup
