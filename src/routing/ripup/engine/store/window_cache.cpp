#include "routing/ripup/engine/store/window_cache.h"

#include "routing/ripup/engine/lengths.h"

#include <numeric>

namespace tessel::ripup {
namespace {

/// Squares of 64 thou, about the size of a pad, unless the window would then have too many.
constexpr int finest_shift = 6;
constexpr int most_squares_a_side = 256;

} // namespace

template <typename Visit>
void WindowCache::for_each_square(const Box& box, Visit visit) const
{
    const Box squares = squares_of(common_part(box, window_));
    for (int row = squares.low.y; row <= squares.high.y; ++row)
        for (int column = squares.low.x; column <= squares.high.x; ++column)
            visit(row * columns_ + column);
}

void WindowCache::build(const Box& window, std::span<const Entry> entries)
{
    window_ = window;
    shift_ = finest_shift;
    while (std::max(window.width(), window.height()) >> shift_ >= most_squares_a_side)
        ++shift_;
    const Point last = square_of(window.high);
    columns_ = last.x + 1;

    // Each square is filled from its end backwards, which leaves its start behind.
    starts_.assign(columns_ * (last.y + 1) + 1, 0);
    for (const Entry& entry : entries)
        for_each_square(entry.box, [&](int square) { ++starts_[square]; });
    std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
    entries_.resize(starts_.back());
    for (const Entry& entry : entries)
        for_each_square(entry.box, [&](int square) { entries_[--starts_[square]] = entry; });
    valid_ = true;
}

} // namespace tessel::ripup
