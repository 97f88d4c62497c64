#include "routing/ripup/engine/search/open_list.h"

#include <algorithm>
#include <limits>

namespace tessel::ripup {
namespace {

constexpr int root = 1;
constexpr int sequence_bits = 32;

} // namespace

void OpenList::ol_init(int capacity)
{
    heap_.resize(root + capacity);
    position_of_record_.resize(capacity);
    count_ = 0;
    sequence_ = 0;
}

int64_t OpenList::next_key(int64_t cost)
{
    constexpr int64_t most = std::numeric_limits<int32_t>::max();
    return std::clamp(cost, -most, most) << sequence_bits | ~++sequence_;
}

void OpenList::ol_push(int64_t cost, int record)
{
    sift_up(++count_, {next_key(cost), record});
}

int OpenList::ol_pop()
{
    const int record = heap_[root].record;
    const Entry last = heap_[count_--];
    sift_down(root, last);
    return record;
}

void OpenList::ol_update(int64_t cost, int record)
{
    const int position = position_of_record_[record];
    if (cost < heap_[position].key >> sequence_bits)
        sift_up(position, {next_key(cost), record});
    else
        sift_down(position, {next_key(cost), record});
}

void OpenList::place(int position, const Entry& entry)
{
    heap_[position] = entry;
    position_of_record_[entry.record] = position;
}

void OpenList::sift_up(int position, const Entry& entry)
{
    for (; position > root && entry.key < heap_[position / 2].key; position /= 2)
        place(position, heap_[position / 2]);
    place(position, entry);
}

void OpenList::sift_down(int position, const Entry& entry)
{
    for (int child = 2 * position; child <= count_; child *= 2) {
        child += child < count_ && heap_[child + 1].key < heap_[child].key;
        if (entry.key < heap_[child].key)
            break;
        place(position, heap_[child]);
        position = child;
    }
    place(position, entry);
}

} // namespace tessel::ripup
