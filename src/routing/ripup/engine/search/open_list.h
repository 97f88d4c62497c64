// The frontier of a cost search as a binary heap: cheapest first, and the latest among equals.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace tessel::ripup {

class OpenList {
public:
    /// Empties the list and makes room for the records 0 .. capacity - 1.
    void ol_init(int capacity);
    bool empty() const { return count_ == 0; }

    void ol_push(int64_t cost, int record) { sift_up(++count_, {next_key(cost), record}); }
    int ol_pop()
    {
        const int record = heap_[root].record;
        const Entry last = heap_[count_--];
        sift_down(root, last);
        return record;
    }
    /// Gives a listed record a new cost. It moves up only when the cost fell.
    void ol_update(int64_t cost, int record)
    {
        const int position = position_of_record_[record];
        if (cost < heap_[position].key >> sequence_bits)
            sift_up(position, {next_key(cost), record});
        else
            sift_down(position, {next_key(cost), record});
    }

private:
    struct Entry {
        /// The cost in the high half, and in the low half a number that falls with every change.
        int64_t key = 0;
        int record = 0;
    };

    static constexpr int root = 1;
    static constexpr int sequence_bits = 32;

    // Every move of a search goes through these, so they stay where the compiler can inline them, and work
    // on local copies that no store into the heap can change.
    int64_t next_key(int64_t cost)
    {
        constexpr int64_t most = std::numeric_limits<int32_t>::max();
        return std::clamp(cost, -most, most) << sequence_bits | ~++sequence_;
    }
    void sift_up(int position, const Entry& entry)
    {
        const Entry moving = entry;
        Entry* const heap = heap_.data();
        int* const positions = position_of_record_.data();
        for (; position > root && moving.key < heap[position / 2].key; position /= 2) {
            heap[position] = heap[position / 2];
            positions[heap[position].record] = position;
        }
        heap[position] = moving;
        positions[moving.record] = position;
    }
    void sift_down(int position, const Entry& entry)
    {
        const Entry moving = entry;
        Entry* const heap = heap_.data();
        int* const positions = position_of_record_.data();
        const int count = count_;
        for (int child = 2 * position; child <= count; child *= 2) {
            child += child < count && heap[child + 1].key < heap[child].key;
            if (moving.key < heap[child].key)
                break;
            heap[position] = heap[child];
            positions[heap[position].record] = position;
            position = child;
        }
        heap[position] = moving;
        positions[moving.record] = position;
    }

    /// The root is entry 1.
    std::vector<Entry> heap_;
    std::vector<int> position_of_record_;
    int count_ = 0;
    uint32_t sequence_ = 0;
};

} // namespace tessel::ripup
