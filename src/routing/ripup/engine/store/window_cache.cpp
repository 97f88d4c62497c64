#include "routing/ripup/engine/store/window_cache.h"

#include "routing/ripup/engine/allocation.h"
#include "routing/ripup/engine/lengths.h"

#include <numeric>

namespace tessel::ripup {
namespace {

/// Squares of 64 thou, about the size of a pad, unless the window would then have too many.
constexpr int finest_shift = 6;
constexpr int most_squares_a_side = 256;

/// Makes the vector hold at least so many, at least doubling it when it grows.
template <typename T>
void grow(std::vector<T>& vector, size_t size, Checkpoint checkpoint)
{
    if (vector.size() < size)
        sr_resize_growing(vector, std::max(size, 2 * vector.size()), checkpoint);
}

} // namespace

void WindowCache::build(const Box& window, std::span<const Entry> entries)
{
    window_ = window;
    const Sides lowest = {window.low.x, window.low.y, window.low.x, window.low.y};
    const Sides highest = {window.high.x, window.high.y, window.high.x, window.high.y};
    window_ranges_ = ranges_of(lowest, highest);
    window_corners_ = lowest;
    shift_ = finest_shift;
    while (std::max(window.width(), window.height()) >> shift_ >= most_squares_a_side)
        ++shift_;
    row_step_ = Offsets{0, uint32_t{1} << shift_, 0, 0};
    const Point last = square_of(window.high);
    columns_ = last.x + 1;

    // Each entry adds one to the count of each of its squares, in a table of differences that takes four
    // changes however many squares it meets; summed along the rows and down the columns it gives the
    // counts, and summed in square order where each square's entries end. The table has a spare row and
    // column for the ends of entries that reach the window's far sides.
    const int rows = last.y + 1;
    const int stride = columns_ + 1;
    const size_t count_size = static_cast<size_t>(stride) * (rows + 1);
    if (count_size > counts_.capacity())
        sr_allocate(Checkpoint::window_squares, count_size * sizeof(int32_t),
                    [&] { counts_.reserve(count_size); });
    counts_.assign(count_size, 0);
    int32_t* const counts = counts_.data();
    // The buffers only grow, so that a build does not first fill what it then overwrites.
    grow(squares_, entries.size(), Checkpoint::window_squares);
    Box* const squares = squares_.data();
    // Held apart from the members, which the stores below might otherwise be taken to change.
    const int shift = shift_;
    const Box bounds = window;
    const Point corner = window.low;
    const auto square_of_point = [&](Point p) {
        return Point{(p.x - corner.x) >> shift, (p.y - corner.y) >> shift};
    };
    for (size_t i = 0; i < entries.size(); ++i) {
        const Box common = common_part(entries[i].box, bounds);
        const Box met{square_of_point(common.low), square_of_point(common.high)};
        squares[i] = met;
        // Those of an entry that misses the window are mostly none.
        if (met.low.x > met.high.x || met.low.y > met.high.y)
            continue;
        int32_t* const below = counts + met.low.y * stride;
        int32_t* const above = counts + (met.high.y + 1) * stride;
        ++below[met.low.x];
        --below[met.high.x + 1];
        --above[met.low.x];
        ++above[met.high.x + 1];
    }
    sr_resize_growing(starts_, static_cast<size_t>(columns_) * rows + 1, Checkpoint::window_squares);
    uint32_t* const starts = starts_.data();
    uint32_t total = 0;
    for (int row = 0; row < rows; ++row) {
        // Each row of the table, once reached, holds the sums down the columns, and hands them on.
        int32_t* const sums = counts + row * stride;
        int32_t* const next = sums + stride;
        int32_t along = 0;
        for (int column = 0; column < columns_; ++column) {
            along += sums[column];
            total += static_cast<uint32_t>(along);
            starts[row * columns_ + column] = total;
            next[column] += sums[column];
        }
    }
    starts[columns_ * rows] = total;
    grow(entries_, total, Checkpoint::window_items);
    grow(indices_, total, Checkpoint::window_items);
    Entry* const placed = entries_.data();
    uint32_t* const placed_indices = indices_.data();
    const int columns = columns_;
    // Each square is filled from its end, so the entries are taken last first, and it lists them in turn.
    for (size_t i = entries.size(); i-- > 0;) {
        const Box& met = squares[i];
        if (met.low.x > met.high.x)
            continue;
        const Entry entry = entries[i];
        const int width = met.high.x - met.low.x + 1;
        uint32_t* first = starts + met.low.y * columns + met.low.x;
        for (int row = met.low.y; row <= met.high.y; ++row, first += columns) {
            for (int square = 0; square < width; ++square) {
                const uint32_t slot = --first[square];
                placed[slot] = entry;
                placed_indices[slot] = static_cast<uint32_t>(i);
            }
        }
    }
    // Until told otherwise, the queries meet the entries in turn.
    sr_resize_growing(places_, entries.size(), Checkpoint::window_items);
    std::iota(places_.begin(), places_.end(), uint32_t{0});
    valid_ = true;
}

} // namespace tessel::ripup
