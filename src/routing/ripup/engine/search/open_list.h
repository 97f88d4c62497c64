// The frontier of a cost search as a binary heap: cheapest first, and the latest among equals.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace tessel::ripup {

class OpenList {
public:
    /// Empties the list and makes room for the records 0 .. capacity - 1.
    void ol_init(int capacity);
    bool empty() const { return count_ == 0; }
    /// The record that `ol_pop` would give now. The list must not be empty.
    int ol_top() const { return heap_[root].record; }

    void ol_push(int64_t cost, int record)
    {
        ++count_;
        sift_up(place_of(count_), {next_key(cost), record});
    }
    int ol_pop()
    {
        const int record = heap_[root].record;
        const Entry last = heap_[count_];
        heap_[count_--].key = past_last;
        sift_down(place_of(root), last);
        return record;
    }
    /// Gives a listed record a new cost. It moves up only when the cost fell.
    void ol_update(int64_t cost, int record)
    {
        const size_t place = place_of_record_[record];
        if (cost < entry_at(place).key >> sequence_bits)
            sift_up(place, {next_key(cost), record});
        else
            sift_down(place, {next_key(cost), record});
    }

private:
    struct Entry {
        /// The cost in the high half, and in the low half a number that falls with every change.
        int64_t key = 0;
        int record = 0;
    };
    static_assert(std::has_single_bit(sizeof(Entry)), "a parent's place is found by masking");

    static constexpr int root = 1;
    static constexpr int sequence_bits = 32;
    /// The key of every entry past the last: dearer than any, so that a last entry without a sibling needs
    /// no test when its parent sinks.
    static constexpr int64_t past_last = std::numeric_limits<int64_t>::max();

    // Every move of a search goes through these, so they stay where the compiler can inline them, and work
    // on local copies that no store into the heap can change.
    int64_t next_key(int64_t cost)
    {
        constexpr int64_t most = std::numeric_limits<int32_t>::max();
        return std::clamp(cost, -most, most) << sequence_bits | ~++sequence_;
    }
    // An entry's place is how many bytes from the start of the heap it lies: entry i at i entries, and its
    // first child twice as far. The heap steps need no multiplying then.
    static size_t place_of(int position) { return static_cast<size_t>(position) * sizeof(Entry); }
    Entry& entry_at(size_t place)
    {
        return *reinterpret_cast<Entry*>(reinterpret_cast<char*>(heap_.data()) + place);
    }

    void sift_up(size_t from, const Entry& entry)
    {
        const Entry moving = entry;
        char* const heap = reinterpret_cast<char*>(heap_.data());
        uint32_t* const places = place_of_record_.data();
        size_t place = from;
        while (place > place_of(root)) {
            const size_t parent = place / 2 & ~(sizeof(Entry) - 1);
            const Entry above = *reinterpret_cast<const Entry*>(heap + parent);
            if (!(moving.key < above.key))
                break;
            *reinterpret_cast<Entry*>(heap + place) = above;
            places[above.record] = static_cast<uint32_t>(place);
            place = parent;
        }
        *reinterpret_cast<Entry*>(heap + place) = moving;
        places[moving.record] = static_cast<uint32_t>(place);
    }
    void sift_down(size_t from, const Entry& entry)
    {
        const Entry moving = entry;
        char* const heap = reinterpret_cast<char*>(heap_.data());
        uint32_t* const places = place_of_record_.data();
        const size_t end = place_of(count_);
        size_t place = from;
        for (size_t child = 2 * place; child <= end; child = 2 * place) {
            const auto* pair = reinterpret_cast<const Entry*>(heap + child);
            const int64_t left = pair[0].key;
            const int64_t right = pair[1].key;
            const bool second = right < left;
            const int64_t key = second ? right : left;
            if (moving.key < key)
                break;
            child += second ? sizeof(Entry) : 0;
            const int record = pair[second].record;
            *reinterpret_cast<Entry*>(heap + place) = {key, record};
            places[record] = static_cast<uint32_t>(place);
            place = child;
        }
        *reinterpret_cast<Entry*>(heap + place) = moving;
        places[moving.record] = static_cast<uint32_t>(place);
    }

    /// The root is entry 1, and one more entry follows the most that the list holds.
    std::vector<Entry> heap_;
    std::vector<uint32_t> place_of_record_;
    int count_ = 0;
    uint32_t sequence_ = 0;
};

} // namespace tessel::ripup
