// Finds the boxes that overlap a given one without looking at them all.
#pragma once

#include "geometry/point.h"

#include <vector>

namespace tessel {

/// A grid laid over the boxes, with about as many cells as boxes.
class BoxIndex {
public:
    explicit BoxIndex(std::vector<Box> boxes);

    /// The indexes, ascending, of the boxes that overlap or touch `box`.
    std::vector<int> overlapping(const Box& box) const;

private:
    Point cell_of(Point point) const;

    std::vector<Box> boxes_;
    Box extent_;
    int cells_per_side_ = 1;
    std::vector<std::vector<int>> cells_;
};

} // namespace tessel
