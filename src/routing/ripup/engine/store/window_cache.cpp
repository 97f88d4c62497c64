#include "routing/ripup/engine/store/window_cache.h"

#include "routing/ripup/engine/lengths.h"

#include <numeric>

namespace tessel::ripup {
namespace {

/// Squares of 64 thou, about the size of a pad, unless the window would then have too many.
constexpr int finest_shift = 6;
constexpr int most_squares_a_side = 256;

} // namespace

void WindowCache::build(const Box& window, std::span<const Entry> entries)
{
    window_ = window;
    shift_ = finest_shift;
    while (std::max(window.width(), window.height()) >> shift_ >= most_squares_a_side)
        ++shift_;
    const Point last = square_of(window.high);
    columns_ = last.x + 1;

    // Each square is filled from its end backwards, which leaves its start behind. The squares of each entry
    // are found once for both rounds.
    starts_.assign(columns_ * (last.y + 1) + 1, 0);
    squares_.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const Box squares = squares_of(common_part(entries[i].box, window_));
        squares_[i] = squares;
        for (int row = squares.low.y; row <= squares.high.y; ++row)
            for (int square = row * columns_ + squares.low.x; square <= row * columns_ + squares.high.x;
                 ++square)
                ++starts_[square];
    }
    std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
    entries_.resize(starts_.back());
    for (size_t i = 0; i < entries.size(); ++i) {
        const Box& squares = squares_[i];
        for (int row = squares.low.y; row <= squares.high.y; ++row)
            for (int square = row * columns_ + squares.low.x; square <= row * columns_ + squares.high.x;
                 ++square)
                entries_[--starts_[square]] = entries[i];
    }
    valid_ = true;
}

} // namespace tessel::ripup
