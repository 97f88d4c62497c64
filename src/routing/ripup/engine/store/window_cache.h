// The mapper's short-lived index of one search window, cut into equal squares so that the thousands of small
// queries of a search need no descent.
#pragma once

#include "routing/ripup/engine/records.h"

#include <limits>
#include <span>

namespace tessel::ripup {

class WindowCache {
public:
    struct Entry {
        Box box;
        int layer = every_layer;
        int node = 0;
    };

    void build(const Box& window, std::span<const Entry> entries);
    void drop() { valid_ = false; }
    size_t bytes() const
    {
        return starts_.capacity() * sizeof(uint32_t) + entries_.capacity() * sizeof(Entry);
    }

    bool is_of(const Box& window) const { return valid_ && window_ == window; }

    bool covers(const Box& area) const
    {
        return valid_ && window_.contains(area.low) && window_.contains(area.high);
    }

    /// Offers every entry that overlaps a covered area until `found` returns true: in the first row of the
    /// area's squares that holds it, and there once for each of its squares. A row offers only the entries
    /// that begin in it, bar the first, which has met those that begin below.
    template <typename Found>
    bool find(const Box& area, Found&& found) const
    {
        const Box squares = squares_of(area);
        int32_t low_y = std::numeric_limits<int32_t>::min();
        for (int row = squares.low.y; row <= squares.high.y; ++row) {
            const Entry* entry = entries_.data() + starts_[row * columns_ + squares.low.x];
            const Entry* end = entries_.data() + starts_[row * columns_ + squares.high.x + 1];
            for (; entry != end; ++entry)
                if (entry->box.overlaps(area) && entry->box.low.y >= low_y && found(*entry))
                    return true;
            low_y = window_.low.y + ((row + 1) << shift_);
        }
        return false;
    }

private:
    Point square_of(Point p) const
    {
        return {(p.x - window_.low.x) >> shift_, (p.y - window_.low.y) >> shift_};
    }
    Box squares_of(const Box& area) const { return {square_of(area.low), square_of(area.high)}; }

    bool valid_ = false;
    Box window_;
    /// A square's side is two to this power.
    int shift_ = 0;
    int columns_ = 0;
    /// Where each square's entries begin, row by row, and where the last square's end.
    std::vector<uint32_t> starts_;
    std::vector<Entry> entries_;
    /// The squares that each entry meets, kept between the two rounds of a build.
    std::vector<Box> squares_;
};

} // namespace tessel::ripup
