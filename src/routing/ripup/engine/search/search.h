// What one cost search is asked for, and what it finds.
#pragma once

#include "routing/ripup/engine/search/own_segments.h"

namespace tessel::ripup {

constexpr int most_crossed_routes = 3;

/// The routes of other nets that a path runs over, and that would have to be ripped up for it.
class CrossedRoutes {
public:
    int size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const int* begin() const { return slots_.data(); }
    const int* end() const { return slots_.data() + count_; }

    bool contains(int slot) const
    {
        for (const int listed : *this)
            if (listed == slot)
                return true;
        return false;
    }

    void append(int slot) { slots_[count_++] = slot; }

private:
    std::array<int, most_crossed_routes> slots_{};
    int count_ = 0;
};

struct SearchRequest {
    PinPair pins;
    /// How many routes the path may cross.
    int capacity = 0;
    /// The slots of routes that it may not cross.
    std::span<const int> excluded;
    /// Whether fixed routes may be crossed where the pass allows it.
    bool ripping_up = false;
    /// Whether to draw the search towards the target with an estimate of the remaining cost.
    bool estimate = false;
    std::span<const OwnSegments> own_segments;
};

struct SearchResult {
    PinPair pins;
    Copper copper;
    CrossedRoutes crossed;
};

} // namespace tessel::ripup
