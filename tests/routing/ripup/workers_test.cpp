// The router's worker threads change nothing that it lays. Run pinned to one processor and under the thread
// sanitizer, this is also the test of their hand-overs.
#include "routing/ripup/router_fixture.h"

namespace tessel::ripup {
namespace {

Design routed_by(const Design& board, SrWorkers workers)
{
    return routed(board, {}, workers);
}

/// Two workers whatever the processors, each way of taking their answers, on boards whose searches rip up,
/// neck and cross.
TEST(RipupWorkers, TheRoutesAreTheSameWithWorkersAsWithout)
{
    using enum SrWorkers::Mode;
    for (const unsigned seed : {1U, 2U}) {
        const Design board = tangled_chips(seed).design();
        const Design alone = routed_by(board, {.mode = off});
        EXPECT_FALSE(tracks_of(alone).empty()) << seed;
        for (const SrWorkers::Mode mode : {on, lockstep})
            EXPECT_TRUE(routed_by(board, {.mode = mode, .count = 2}) == alone)
                << seed << " " << static_cast<int>(mode);
    }
}

} // namespace
} // namespace tessel::ripup
