/*
 * Sorts boxes into a square grid so that a query tests the boxes of a few cells instead of the
 * whole list. The constructor fixes the extent first, then the cell count, then fills the cells,
 * because `cell_of` reads both values. A query maps its corners through the same `cell_of`, then
 * checks each candidate exactly.
 */
#include "geometry/box_index.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tessel {
namespace {

// A large box is listed in every cell that it covers, so a finer grid would cost more than it saves.
constexpr int most_cells_per_side = 256;

// The + 1 keeps the result below `cells` and the divisor above 0. With low 0, high 99 and 4 cells,
// 99 gives 99 * 4 / 100 = 3.
int cell_along(std::int64_t value, std::int64_t low, std::int64_t high, int cells)
{
    return static_cast<int>((std::clamp(value, low, high) - low) * cells / (high - low + 1));
}

} // namespace

BoxIndex::BoxIndex(std::vector<Box> boxes) : boxes_(std::move(boxes))
{
    // Starting from a real box keeps the origin out of the extent.
    if (!boxes_.empty())
        extent_ = Box::spanning(boxes_.front().low, boxes_.front().high);
    for (const Box& box : boxes_)
        extent_ = extent_.including(box);
    cells_per_side_ = std::clamp(static_cast<int>(std::sqrt(boxes_.size())), 1, most_cells_per_side);
    cells_.resize(cells_per_side_ * cells_per_side_);
    for (int i = 0; i < std::ssize(boxes_); ++i) {
        const Box covered{cell_of(boxes_[i].low), cell_of(boxes_[i].high)};
        for (int y = covered.low.y; y <= covered.high.y; ++y)
            for (int x = covered.low.x; x <= covered.high.x; ++x)
                cells_[y * cells_per_side_ + x].push_back(i);
    }
}

std::vector<int> BoxIndex::overlapping(const Box& box) const
{
    std::vector<int> found;
    const Box covered{cell_of(box.low), cell_of(box.high)};
    for (int y = covered.low.y; y <= covered.high.y; ++y)
        for (int x = covered.low.x; x <= covered.high.x; ++x)
            for (const int i : cells_[y * cells_per_side_ + x])
                if (boxes_[i].overlaps(box))
                    found.push_back(i);
    // A box that shares several cells with the query was found once in each.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

Point BoxIndex::cell_of(Point point) const
{
    return {cell_along(point.x, extent_.low.x, extent_.high.x, cells_per_side_),
            cell_along(point.y, extent_.low.y, extent_.high.y, cells_per_side_)};
}

} // namespace tessel
