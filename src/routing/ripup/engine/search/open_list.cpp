#include "routing/ripup/engine/search/open_list.h"

#include "routing/ripup/engine/allocation.h"

namespace tessel::ripup {

void OpenList::ol_init(int capacity)
{
    // Only the entries that the last use left listed, and the root, may not be past the last already.
    for (int position = root; position <= count_ || position == root; ++position)
        if (static_cast<size_t>(position) < heap_.size())
            heap_[position].key = past_last;
    sr_resize(heap_, root + capacity + 1, Checkpoint::open_list, {past_last, 0});
    sr_resize(place_of_record_, capacity, Checkpoint::open_list);
    count_ = 0;
    sequence_ = 0;
}

} // namespace tessel::ripup
