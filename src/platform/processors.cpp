#include "platform/processors.h"

#include <sched.h>

#include <cerrno>

#include <memory>
#include <thread>

namespace tessel {
namespace {

struct FreeSet {
    void operator()(cpu_set_t* set) const { CPU_FREE(set); }
};

/// Where the mask can't be read: the machine's count.
int all_processors()
{
    const unsigned count = std::thread::hardware_concurrency();
    return count > 0 ? static_cast<int>(count) : 1;
}

} // namespace

int usable_processors()
{
    // The kernel refuses a set smaller than its own, so the set grows until it fits.
    for (int size = CPU_SETSIZE; size <= 1 << 20; size *= 2) {
        const std::unique_ptr<cpu_set_t, FreeSet> set{CPU_ALLOC(size)};
        if (!set)
            return all_processors();
        const size_t bytes = CPU_ALLOC_SIZE(size);
        CPU_ZERO_S(bytes, set.get());
        if (sched_getaffinity(0, bytes, set.get()) == 0) {
            const int count = CPU_COUNT_S(bytes, set.get());
            return count > 0 ? count : 1;
        }
        if (errno != EINVAL)
            return all_processors();
    }
    return all_processors();
}

} // namespace tessel
