#include "routing/ripup/engine/search/open_list.h"

namespace tessel::ripup {

void OpenList::ol_init(int capacity)
{
    heap_.resize(root + capacity);
    position_of_record_.resize(capacity);
    count_ = 0;
    sequence_ = 0;
}

} // namespace tessel::ripup
