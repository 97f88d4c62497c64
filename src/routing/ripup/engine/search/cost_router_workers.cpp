// The rip-up router's worker threads as the searches use them: when to start them, whether a search takes
// their help, and the hand-over of the window's set-up between searches.
#include "platform/processors.h"
#include "routing/ripup/engine/search/cost_router.h"
#include "routing/ripup/engine/search/window_marks.h"

#include <atomic>
#include <new>
#include <system_error>

namespace tessel::ripup {

void CostRouter::cr_work_ahead(MovesAhead::Mode mode, int workers)
{
    // The next search starts the workers of the mode, if any.
    ahead_mode_ = mode;
    ahead_workers_ = workers;
    ahead_.reset();
}

bool CostRouter::works_ahead()
{
    if (!ahead_)
        return false;
    if (ahead_->mode() == MovesAhead::Mode::lockstep)
        return true;
    // Unknown until both ways have been timed, and then the faster way, but for a search now and then that
    // goes the other way, so that a change is noticed: seldom where that way is far slower, as the workers
    // are on a busy machine.
    const auto pace = [&](bool ahead) {
        const Pace& known = paces_[ahead];
        return known.expansions > 0 ? known.seconds / known.expansions : 0;
    };
    const double with = pace(true);
    const double without = pace(false);
    const bool faster = with <= without;
    const bool far_slower =
        std::min(with, without) > 0 && std::max(with, without) > far_slower_by * std::min(with, without);
    return ++searches_ % (far_slower ? other_way_seldom : other_way_every) == 0 ? !faster : faster;
}

void CostRouter::note_pace(bool ahead, std::chrono::steady_clock::duration taken, int expansions)
{
    // The sums fade, so that they follow the thread's circumstances as they change.
    constexpr double kept = 1 - 1.0 / 32;
    Pace& pace = paces_[ahead];
    pace.seconds = pace.seconds * kept + std::chrono::duration<double>(taken).count();
    pace.expansions = pace.expansions * kept + expansions;
}

void CostRouter::start_workers()
{
    // A worker only pays where a processor of its own can run it, and a third one gains little more than it
    // costs. Where no thread can be started, or the workers' buffers can't be had, the searches go without.
    if (!ahead_ && ahead_mode_ != MovesAhead::Mode::off) {
        constexpr int most_workers_that_pay = 2;
        const int others = usable_processors() - 1;
        const int workers = ahead_workers_ > 0 ? ahead_workers_ : std::min(others, most_workers_that_pay);
        if (workers > 0)
            try {
                ahead_ = std::make_unique<MovesAhead>(ahead_mode_, workers);
            } catch (const std::system_error&) {
            } catch (const std::bad_alloc&) {
            }
        if (!ahead_)
            ahead_mode_ = MovesAhead::Mode::off;
    }
}

MoveChecker CostRouter::ready_window(const SearchFrame& frame, const SearchRequest& request)
{
    // With workers, one of them lays out the order in which the queries of the window are to meet its
    // objects, which is most of the build of the mapper's cache, while this thread fills the pin maps and
    // marks the window, whether or not the workers go on to work ahead of the search. The cache's squares
    // are built by whichever of the two threads is free first; this thread lays out the order itself where
    // no worker has come to it by then. Nothing else is asked of the mapper until the build is done.
    std::atomic<bool> squares_taken{false};
    const auto build_squares = [&squares_taken](Mapper& mapper) {
        if (!squares_taken.exchange(true))
            mapper.mapper_square_window();
    };
    MoveChecker::CacheBuilder builder;
    if (ahead_)
        builder = [&ahead = *ahead_, &build_squares](Mapper& mapper) {
            ahead.run_aside([&mapper, &build_squares] {
                mapper.mapper_order_window();
                build_squares(mapper);
            });
        };
    struct Building {
        MovesAhead* ahead;
        ~Building()
        {
            if (ahead)
                ahead->wait_aside();
        }
    } building{ahead_.get()};
    MoveChecker checker{board_, window_knowledge_, map_.grid(), frame, request,
                        costs_, necked_width_,     builder};
    cr_mark_window(map_, board_, frame, costs_, request);
    if (ahead_ && board_.mapper.mapper_window_unbuilt()) {
        build_squares(board_.mapper);
        if (const std::exception_ptr failure = ahead_->wait_aside())
            std::rethrow_exception(failure);
        board_.mapper.mapper_end_window();
    }
    return checker;
}

} // namespace tessel::ripup
