// Square buckets over the board, each listing the objects whose boxes reach into it, so that a query of an
// area looks only at the objects near it.
#pragma once

#include "geometry/point.h"

#include <algorithm>
#include <vector>

namespace tessel::ripup {

class BucketIndex {
public:
    void clear();
    /// Objects are numbered from 0 in the order in which they are added.
    void add(const Box& box);

    /// Offers each object whose bucket lies in the area once, and so every object whose box overlaps the
    /// area.
    template <typename Visit>
    void for_each_near(const Box& area, Visit&& visit) const
    {
        if (++visit_ == 0) {
            std::ranges::fill(seen_, 0);
            visit_ = 1;
        }
        const auto offer = [&](int object) {
            if (seen_[object] != visit_) {
                seen_[object] = visit_;
                visit(object);
            }
        };
        const Box buckets = buckets_of(area);
        for (int row = buckets.low.y; row <= buckets.high.y && !buckets_.empty(); ++row)
            for (int column = buckets.low.x; column <= buckets.high.x; ++column)
                for (const int object : buckets_[row * side + column])
                    offer(object);
        for (const int object : wide_)
            offer(object);
    }

private:
    /// A bucket's side is two to this power, in thou; positions beyond the buckets fall into the outer ones.
    static constexpr int shift = 8;
    static constexpr int side = 256;
    /// An object that would be listed in more buckets is looked at by every query instead.
    static constexpr int most_buckets = 64;

    static int bucket_of(int32_t coordinate)
    {
        return std::clamp((coordinate >> shift) + side / 2, 0, side - 1);
    }
    static Box buckets_of(const Box& box)
    {
        return {{bucket_of(box.low.x), bucket_of(box.low.y)}, {bucket_of(box.high.x), bucket_of(box.high.y)}};
    }

    std::vector<std::vector<int>> buckets_;
    std::vector<int> wide_;
    mutable std::vector<uint32_t> seen_;
    mutable uint32_t visit_ = 0;
};

} // namespace tessel::ripup
