// Square buckets over the board, each listing the objects whose boxes reach into it, so that a query of an
// area looks only at the objects near it.
#pragma once

#include "geometry/point.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tessel::ripup {

class BucketIndex {
public:
    void clear();
    /// Objects are numbered from 0 in the order in which they are added.
    void add(const Box& box);
    /// A hidden object leaves the lists until it is shown again; `box` is the one with which it was added.
    /// Routes are ripped up and laid anew all the time, and each new one is a new object, so that the hidden
    /// would soon outnumber the others.
    void set_hidden(int object, bool hidden, const Box& box);

    /// Offers each object that is not hidden and whose box overlaps the area once, in no particular order.
    template <typename Visit>
    void for_each_overlapping(const Box& area, Visit&& visit) const
    {
        if (++visit_ == 0) {
            std::ranges::fill(seen_, 0);
            visit_ = 1;
        }
        // The boxes are listed with the objects, so that the many that lie near but outside the area are
        // passed over without a look elsewhere.
        const auto offer = [&](const Listed& listed) {
            if (listed.box.overlaps(area) && seen_[listed.object] != visit_) {
                seen_[listed.object] = visit_;
                visit(listed.object);
            }
        };
        // What a bucket lists overlaps it, so that in a bucket that lies wholly within the area there is no
        // box to look at; the outer buckets reach on without end.
        const auto within = [](int bucket, int32_t low, int32_t high) {
            const int32_t first = (bucket - side / 2) * (int32_t{1} << shift);
            return bucket > 0 && bucket < side - 1 && low <= first && first + ((1 << shift) - 1) <= high;
        };
        const Box buckets = buckets_of(area);
        for (int row = buckets.low.y; row <= buckets.high.y && !buckets_.empty(); ++row) {
            const bool row_within = within(row, area.low.y, area.high.y);
            for (int column = buckets.low.x; column <= buckets.high.x; ++column) {
                if (row_within && within(column, area.low.x, area.high.x)) {
                    for (const Listed& listed : buckets_[row * side + column])
                        if (seen_[listed.object] != visit_) {
                            seen_[listed.object] = visit_;
                            visit(listed.object);
                        }
                    continue;
                }
                for (const Listed& listed : buckets_[row * side + column])
                    offer(listed);
            }
        }
        for (const Listed& listed : wide_)
            offer(listed);
    }

private:
    struct Listed {
        Box box;
        int object = 0;
    };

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
    /// Lists an object in its buckets, or else among the wide ones.
    void list(int object, const Box& box);
    void unlist(int object, const Box& box);

    std::vector<std::vector<Listed>> buckets_;
    std::vector<Listed> wide_;
    std::vector<uint8_t> hidden_;
    mutable std::vector<uint32_t> seen_;
    mutable uint32_t visit_ = 0;
};

} // namespace tessel::ripup
