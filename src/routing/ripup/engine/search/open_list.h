// The frontier of a cost search as a binary heap: cheapest first, and the latest among equals.
#pragma once

#include <cstdint>
#include <vector>

namespace tessel::ripup {

class OpenList {
public:
    /// Empties the list and makes room for the records 0 .. capacity - 1.
    void ol_init(int capacity);
    bool empty() const { return count_ == 0; }

    void ol_push(int64_t cost, int record);
    int ol_pop();
    /// Gives a listed record a new cost. It moves up only when the cost fell.
    void ol_update(int64_t cost, int record);

private:
    struct Entry {
        /// The cost in the high half, and in the low half a number that falls with every change.
        int64_t key = 0;
        int record = 0;
    };

    int64_t next_key(int64_t cost);
    void place(int position, const Entry& entry);
    void sift_up(int position, const Entry& entry);
    void sift_down(int position, const Entry& entry);

    /// The root is entry 1.
    std::vector<Entry> heap_;
    std::vector<int> position_of_record_;
    int count_ = 0;
    uint32_t sequence_ = 0;
};

} // namespace tessel::ripup
