// A rectangle of cells of a few bits each, packed into words from the low bits up.
#pragma once

#include "routing/ripup/engine/lengths.h"

#include <vector>

namespace tessel::ripup {

template <unsigned Bits>
class PackedGrid {
public:
    static constexpr unsigned all_ones = (1U << Bits) - 1;

    /// One zeroed cell for every index in the box.
    void pgrid_create(const Box& indices)
    {
        indices_ = indices;
        words_per_row_ = static_cast<size_t>(indices.width()) / per_word + 1;
        words_.assign(words_per_row_ * (indices.height() + 1), 0);
    }

    /// All ones outside the grid.
    unsigned pgrid_get(Point cell) const
    {
        return indices_.contains(cell) ? words_[word_of(cell)] >> shift_of(cell) & all_ones : all_ones;
    }

    /// Cells outside the grid are passed over.
    void pgrid_set(Point cell, unsigned value)
    {
        if (!indices_.contains(cell))
            return;
        uint32_t& word = words_[word_of(cell)];
        word = (word & ~(all_ones << shift_of(cell))) | value << shift_of(cell);
    }

    /// Cells outside the grid are passed over. A row is done a word at a time, since a search window's maps
    /// take thousands of such boxes.
    void pgrid_or(const Box& cells, unsigned value)
    {
        const Box inside = common_part(cells, indices_);
        if (inside.low.x > inside.high.x || inside.low.y > inside.high.y)
            return;
        const unsigned first = column_of(inside.low);
        const unsigned last = column_of(inside.high);
        const unsigned first_word = first / per_word;
        const unsigned last_word = last / per_word;
        const uint32_t pattern = value * every_cell;
        const uint32_t first_mask = ~uint32_t{0} << first % per_word * Bits;
        const unsigned beyond_last = (last % per_word + 1) * Bits;
        const uint32_t last_mask = beyond_last == 32 ? ~uint32_t{0} : (uint32_t{1} << beyond_last) - 1;
        uint32_t* row = &words_[word_of(inside.low) - first_word];
        for (int y = inside.low.y; y <= inside.high.y; ++y, row += words_per_row_) {
            if (first_word == last_word) {
                row[first_word] |= pattern & first_mask & last_mask;
                continue;
            }
            row[first_word] |= pattern & first_mask;
            for (unsigned word = first_word + 1; word < last_word; ++word)
                row[word] |= pattern;
            row[last_word] |= pattern & last_mask;
        }
    }

private:
    static constexpr unsigned per_word = 32 / Bits;
    /// A one in the lowest bit of every cell of a word.
    static constexpr uint32_t every_cell = [] {
        uint32_t ones = 0;
        for (unsigned cell = 0; cell < per_word; ++cell)
            ones |= uint32_t{1} << cell * Bits;
        return ones;
    }();

    unsigned column_of(Point cell) const { return static_cast<unsigned>(cell.x - indices_.low.x); }
    size_t word_of(Point cell) const
    {
        return column_of(cell) / per_word + (cell.y - indices_.low.y) * words_per_row_;
    }
    unsigned shift_of(Point cell) const { return column_of(cell) % per_word * Bits; }

    Box indices_{{0, 0}, {-1, -1}};
    size_t words_per_row_ = 0;
    std::vector<uint32_t> words_;
};

} // namespace tessel::ripup
