#include "platform/processors.h"

#include <gmock/gmock.h>

#include <sched.h>

#include <thread>

namespace tessel {
namespace {

/// The count follows the affinity of the thread that asks, as `taskset` sets it for a whole program.
TEST(Processors, TheCountIsOfTheProcessorsThatTheThreadMayRunOn)
{
    cpu_set_t all;
    CPU_ZERO(&all);
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(usable_processors(), CPU_COUNT(&all));

    int counted = 0;
    std::thread pinned([&] {
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int processor = 0; processor < CPU_SETSIZE; ++processor)
            if (CPU_ISSET(processor, &all)) {
                CPU_SET(processor, &one);
                break;
            }
        if (sched_setaffinity(0, sizeof one, &one) == 0)
            counted = usable_processors();
    });
    pinned.join();
    EXPECT_EQ(counted, 1);
}

} // namespace
} // namespace tessel
