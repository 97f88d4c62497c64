#include "routing/ripup/engine/allocation.h"

namespace tessel::ripup {
namespace allocation_detail {

std::atomic<int> failing{Checkpoint::elsewhere};

namespace {

/// How many more requests at the failing checkpoint are to succeed, and one.
std::atomic<int> countdown{0};

} // namespace

bool fails_now(Checkpoint checkpoint)
{
    if (failing.load() != checkpoint || countdown.fetch_sub(1) != 1)
        return false;
    failing.store(Checkpoint::elsewhere);
    return true;
}

} // namespace allocation_detail

void sr_fail_allocation(Checkpoint checkpoint, int nth)
{
    allocation_detail::failing.store(Checkpoint::elsewhere);
    allocation_detail::countdown.store(nth);
    allocation_detail::failing.store(checkpoint);
}

bool sr_allocation_failure_pending()
{
    return allocation_detail::failing.load() != Checkpoint::elsewhere;
}

} // namespace tessel::ripup
