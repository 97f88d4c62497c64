// A rectangle of cells of a few bits each, packed into words from the low bits up.
#pragma once

#include "routing/ripup/engine/lengths.h"

#include <array>
#include <cstring>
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
        // And a spare word, so that `pgrid_or_pairs` may reach past the last row's last word.
        words_.assign(words_per_row_ * (indices.height() + 1) + 1, 0);
    }

    /// All ones outside the grid.
    unsigned pgrid_get(Point cell) const
    {
        return indices_.contains(cell) ? words_[word_of(cell)] >> shift_of(cell) & all_ones : all_ones;
    }

    /// A cell's place, counted in cells from the first with every row as long as its words hold, so that
    /// the places of its neighbours are steps away that do not depend on the cell: for cells on the grid.
    size_t pgrid_place(Point cell) const
    {
        return static_cast<size_t>(cell.y - indices_.low.y) * words_per_row_ * per_word + column_of(cell);
    }
    ptrdiff_t pgrid_step(Point step) const
    {
        return static_cast<ptrdiff_t>(step.y) * static_cast<ptrdiff_t>(words_per_row_ * per_word) + step.x;
    }
    unsigned pgrid_at(size_t place) const
    {
        return words_[place / per_word] >> place % per_word * Bits & all_ones;
    }

    /// Cells outside the grid are passed over.
    void pgrid_set(Point cell, unsigned value)
    {
        if (!indices_.contains(cell))
            return;
        uint32_t& word = words_[word_of(cell)];
        word = (word & ~(all_ones << shift_of(cell))) | value << shift_of(cell);
    }

    /// Ors into each cell of the box what `bits_at(x, y)` gives for it; cells outside the grid are passed
    /// over.
    template <typename BitsAt>
    void pgrid_or_each(const Box& cells, BitsAt&& bits_at)
    {
        const Box inside = common_part(cells, indices_);
        for (int y = inside.low.y; y <= inside.high.y; ++y) {
            uint32_t* row = &words_[(y - indices_.low.y) * words_per_row_];
            for (int x = inside.low.x; x <= inside.high.x; ++x) {
                const unsigned column = column_of({x, y});
                row[column / per_word] |= bits_at(x, y) << column % per_word * Bits;
            }
        }
    }

    /// The most cells that a row pattern holds.
    static constexpr int pattern_cells = 64 / Bits;

    /// Where a row pattern of so many cells from x_low lands in any row: found once for all the rows that a
    /// thing marks.
    struct RowSpan {
        /// Cells cut off on the left, and a mask of those kept.
        unsigned dropped = 0;
        uint64_t kept = 0;
        unsigned shift = 0;
        size_t first_word = 0;
        /// None when no cell lands on the grid.
        size_t words = 0;
    };

    RowSpan pgrid_row_span(int x_low, int cells) const
    {
        static_assert(32 % Bits == 0, "a pattern runs on from word to word");
        RowSpan span;
        if (x_low < indices_.low.x) {
            span.dropped = static_cast<unsigned>(indices_.low.x - x_low);
            cells -= indices_.low.x - x_low;
            x_low = indices_.low.x;
        }
        cells = std::min(cells, indices_.high.x - x_low + 1);
        if (cells <= 0)
            return span;
        span.kept = cells < pattern_cells ? (uint64_t{1} << cells * Bits) - 1 : ~uint64_t{0};
        const unsigned column = column_of({x_low, 0});
        span.shift = column % per_word * Bits;
        span.first_word = column / per_word;
        span.words = (column + cells - 1) / per_word - span.first_word + 1;
        return span;
    }

    /// Ors a row pattern, its cells packed from the low bits up as in the grid, into the span's cells of each
    /// row from y_low to y_high; cells outside the grid are passed over.
    void pgrid_or_span(const RowSpan& span, int y_low, int y_high, uint64_t pattern)
    {
        if (span.words == 0)
            return;
        pattern = (pattern >> span.dropped * Bits) & span.kept;
        y_low = std::max(y_low, indices_.low.y);
        y_high = std::min(y_high, indices_.high.y);
        if (pattern == 0 || y_low > y_high)
            return;
        const unsigned shift = span.shift;
        // The pattern split at the words' bounds.
        const std::array<uint32_t, 3> pieces{static_cast<uint32_t>(pattern << shift),
                                             static_cast<uint32_t>(pattern >> (32 - shift)),
                                             static_cast<uint32_t>(shift == 0 ? 0 : pattern >> (64 - shift))};
        uint32_t* row =
            &words_[static_cast<size_t>(y_low - indices_.low.y) * words_per_row_ + span.first_word];
        for (int y = y_low; y <= y_high; ++y, row += words_per_row_)
            for (size_t word = 0; word < span.words; ++word)
                row[word] |= pieces[word];
    }

    /// The word of a row that holds a column's cell, and where its bits begin in the word.
    struct Column {
        size_t word = 0;
        unsigned shift = 0;
    };
    Column pgrid_column(int x) const
    {
        const unsigned column = column_of({x, 0});
        return {column / per_word, column % per_word * Bits};
    }

    /// Ors cells of two words, packed from the low bits up from a word of a row on, into that word and the
    /// next of each row from y_low to y_high: `lowest` into the lowest row, `next` into the one above it,
    /// `between` into each row after that but the highest, and `highest` into the highest. There are two rows
    /// at least, and all of them lie on the grid, but the second word may be one beyond the row, which then
    /// gains nothing.
    void pgrid_or_pairs(size_t word, int y_low, int y_high, uint64_t lowest, uint64_t next, uint64_t between,
                        uint64_t highest)
    {
        static_assert(32 % Bits == 0, "a pair of words holds its cells as one");
        const auto or_into = [](uint32_t* row, uint64_t cells) {
            uint64_t pair;
            std::memcpy(&pair, row, sizeof pair);
            pair |= cells;
            std::memcpy(row, &pair, sizeof pair);
        };
        uint32_t* row = &words_[static_cast<size_t>(y_low - indices_.low.y) * words_per_row_ + word];
        or_into(row, lowest);
        row += words_per_row_;
        or_into(row, next);
        if (y_high == y_low + 1)
            return;
        for (int y = y_low + 2; y < y_high; ++y) {
            row += words_per_row_;
            or_into(row, between);
        }
        or_into(row + words_per_row_, highest);
    }

    /// Sets each cell of the box that lies on both grids to what it holds in `from`, a grid of other
    /// indices.
    void pgrid_copy(const PackedGrid& from, const Box& cells)
    {
        const Box both = common_part(common_part(cells, indices_), from.indices_);
        if (both.low.x > both.high.x || both.low.y > both.high.y)
            return;
        const unsigned first = column_of(both.low);
        const unsigned last = column_of(both.high);
        const auto first_word = static_cast<int64_t>(first / per_word);
        const auto last_word = static_cast<int64_t>(last / per_word);
        const uint32_t first_mask = ~uint32_t{0} << first % per_word * Bits;
        const uint32_t last_mask = ~uint32_t{0} >> (per_word - 1 - last % per_word) * Bits;
        // A word here takes the bits of `from` that begin so many bits on from its own place there.
        const int64_t apart = (int64_t{from.column_of(both.low)} - first) * Bits;
        const int64_t words_apart = apart >> 5;
        const auto shift = static_cast<unsigned>(apart & 31);
        const auto from_words = static_cast<int64_t>(from.words_per_row_);
        for (int y = both.low.y; y <= both.high.y; ++y) {
            uint32_t* const row = &words_[static_cast<size_t>(y - indices_.low.y) * words_per_row_];
            const uint32_t* const source =
                &from.words_[static_cast<size_t>(y - from.indices_.low.y) * from.words_per_row_];
            // Words beyond the row of `from` give only cells that are not copied.
            const auto at = [&](int64_t word) {
                return word >= 0 && word < from_words ? source[word] : uint32_t{0};
            };
            if (apart >= 0 && first_word < last_word) {
                // The cells lie on the row of `from` from its first word on, and a word read past its end
                // gives only cells that are not copied, and still lies within the grid, which has a spare.
                const uint32_t* const bits = source + words_apart;
                const auto funnel = [&](int64_t word) {
                    return shift == 0 ? bits[word] : bits[word] >> shift | bits[word + 1] << (32 - shift);
                };
                row[first_word] = (row[first_word] & ~first_mask) | (funnel(first_word) & first_mask);
                // The words between, two at a time.
                int64_t word = first_word + 1;
                for (; word + 1 < last_word; word += 2) {
                    uint64_t pair;
                    std::memcpy(&pair, bits + word, sizeof pair);
                    if (shift != 0)
                        pair = pair >> shift | uint64_t{bits[word + 2]} << (64 - shift);
                    std::memcpy(row + word, &pair, sizeof pair);
                }
                if (word < last_word)
                    row[word] = funnel(word);
                row[last_word] = (row[last_word] & ~last_mask) | (funnel(last_word) & last_mask);
                continue;
            }
            for (int64_t word = first_word; word <= last_word; ++word) {
                const int64_t low = word + words_apart;
                const uint32_t bits = shift == 0 ? at(low) : at(low) >> shift | at(low + 1) << (32 - shift);
                const uint32_t mask = (word == first_word ? first_mask : ~uint32_t{0}) &
                                      (word == last_word ? last_mask : ~uint32_t{0});
                row[word] = (row[word] & ~mask) | (bits & mask);
            }
        }
    }

    /// The words of a row of the grid, for a row that is written whole.
    uint32_t* pgrid_row_words(int y)
    {
        return &words_[static_cast<size_t>(y - indices_.low.y) * words_per_row_];
    }

    bool operator==(const PackedGrid&) const = default;

private:
    static constexpr unsigned per_word = 32 / Bits;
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
