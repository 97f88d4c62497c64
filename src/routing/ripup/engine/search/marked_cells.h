// Which cells of the pin maps one thing marks, and with what, row kind by row kind: shared by the window's
// own fill and the board's counts. Defined in a header so that each of them inlines it into its own loop.
#pragma once

#include "routing/ripup/engine/search/pin_maps.h"

#include <bit>

namespace tessel::ripup {

/// The marks of `mark`, for the cells of a row pattern's width from x_low on: the rows between the lowest and
/// the highest point are marked alike, so there are four kinds of row at most. Each kind, and where its cells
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

} // namespace tessel::ripup
