/*
 * Keeps the grid's lists in step with the objects. A shown object is listed with its box in every
 * bucket the box reaches, or else once among the wide ones, and `set_hidden` takes it out or puts
 * it back. `list` and `unlist` work out the place from the box alone, so both must get the same
 * box.
 */
#include "routing/ripup/engine/store/bucket_index.h"

#include "routing/ripup/engine/allocation.h"

namespace tessel::ripup {

void BucketIndex::clear()
{
    for (std::vector<Listed>& bucket : buckets_)
        bucket.clear();
    wide_.clear();
    hidden_.clear();
    seen_.clear();
    // A query raises `visit_` before it marks anything, so a mark of 0 means not yet seen.
    visit_ = 0;
}

void BucketIndex::add(const Box& box)
{
    const auto object = static_cast<int>(seen_.size());
    sr_append(seen_, Checkpoint::mapper_block, 0U);
    sr_append(hidden_, Checkpoint::mapper_block, uint8_t{0});
    list(object, box);
}

void BucketIndex::set_hidden(int object, bool hidden, const Box& box)
{
    // A repeat stops here, because `unlist` relies on finding the object in its lists.
    if (hidden_[object] == hidden)
        return;
    hidden_[object] = hidden;
    if (hidden)
        unlist(object, box);
    else
        list(object, box);
}

void BucketIndex::list(int object, const Box& box)
{
    const Box buckets = buckets_of(box);
    // Both end buckets count: 8 by 8 make 64 and are listed, 8 by 9 make 72 and go to `wide_`.
    if ((buckets.width() + 1) * (buckets.height() + 1) > most_buckets) {
        sr_append(wide_, Checkpoint::mapper_block, Listed{box, object});
        return;
    }
    if (buckets_.empty())
        sr_resize_growing(buckets_, size_t{side} * side, Checkpoint::mapper_block);
    for (int row = buckets.low.y; row <= buckets.high.y; ++row)
        for (int column = buckets.low.x; column <= buckets.high.x; ++column)
            sr_append(buckets_[row * side + column], Checkpoint::mapper_block, Listed{box, object});
}

void BucketIndex::unlist(int object, const Box& box)
{
    // The order within a list doesn't matter, so the last one takes the place of the one that goes.
    const auto take_out = [&](std::vector<Listed>& list) {
        const auto found = std::ranges::find(list, object, &Listed::object);
        *found = list.back();
        list.pop_back();
    };
    const Box buckets = buckets_of(box);
    if ((buckets.width() + 1) * (buckets.height() + 1) > most_buckets) {
        take_out(wide_);
        return;
    }
    for (int row = buckets.low.y; row <= buckets.high.y; ++row)
        for (int column = buckets.low.x; column <= buckets.high.x; ++column)
            take_out(buckets_[row * side + column]);
}

} // namespace tessel::ripup
