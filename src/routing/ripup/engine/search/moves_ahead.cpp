#include "routing/ripup/engine/search/moves_ahead.h"

#include <algorithm>
#include <chrono>
#include <new>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tessel::ripup {
namespace {

/// How long a thread looks for what it waits for before it sleeps, or a worker leaves a search that shows
/// nothing new. The searches follow each other closely, a tenth of a millisecond apart on the whole, and a
/// worker that sleeps takes about as long to wake; a search that publishes nothing for longer has lost its
/// processor.
constexpr auto spin_time = std::chrono::microseconds(200);
/// How many looks go between two looks at the clock.
constexpr int looks_per_reading = 64;

void pause()
{
#if defined(__SSE2__)
    _mm_pause();
#endif
}

/// Looks until `ready` or the spinning time is up: whether it was ready.
template <typename Ready>
bool spin_until(Ready ready)
{
    const auto until = std::chrono::steady_clock::now() + spin_time;
    for (int look = 1;; ++look) {
        if (ready())
            return true;
        pause();
        if (look % looks_per_reading == 0 && std::chrono::steady_clock::now() >= until)
            return ready();
    }
}

/// Spins briefly until `word` differs from `value`, then sleeps until it does: what it holds then.
template <typename T>
T wait_for_change(const std::atomic<T>& word, T value)
{
    T now = value;
    if (spin_until([&] { return (now = word.load()) != value; }))
        return now;
    while ((now = word.load()) == value)
        word.wait(value);
    return now;
}

} // namespace

MovesAhead::MovesAhead(Mode mode, int workers)
    : mode_(mode), ring_(std::make_unique<std::atomic<uint64_t>[]>(places)),
      blocks_(std::make_unique<Block[]>(places))
{
    // Where a thread can't be started, those started are stopped again before the failure goes on.
    struct Stopping {
        MovesAhead& ahead;
        bool started = false;
        ~Stopping()
        {
            if (!started)
                ahead.stop();
        }
    } stopping{*this};
    for (int number = 0; number < std::max(workers, 1); ++number) {
        auto& worker = *workers_.emplace_back(std::make_unique<Worker>());
        worker.number = number;
        worker.thread = std::thread([this, &worker] { serve(worker); });
    }
    stopping.started = true;
}

MovesAhead::~MovesAhead()
{
    stop();
}

void MovesAhead::hand_out(Task task)
{
    {
        const std::lock_guard lock(joining_);
        order_.store(((order_.load() >> task_bits) + 1) << task_bits | task);
    }
    // A worker that sleeps has nothing to do when the workers are only told to stop what they do.
    if (task != idle)
        order_.notify_all();
}

void MovesAhead::stop()
{
    hand_out(quit);
    for (const std::unique_ptr<Worker>& worker : workers_)
        if (worker->thread.joinable())
            worker->thread.join();
}

void MovesAhead::begin(const Job& job, const MoveChecker& checker, const SearchRequest& request)
{
    // No worker is in a search now, and none joins one before the order below.
    job_ = job;
    for (const std::unique_ptr<Worker>& worker : workers_) {
        worker->frame.emplace(*job.frame);
        worker->request = request;
        worker->checker.emplace(checker, *worker->frame, worker->request);
        worker->processed.store(0);
    }
    if (++search_ == no_search) {
        // Tags of so many searches ago would be taken for new ones.
        for (uint32_t place = 0; place < places; ++place)
            blocks_[place].tag.store(0);
        search_ = no_search + 1;
    }
    head_ = 0;
    shown_ = 0;
    shown_before_ = 0;
    published_head_.store(0);
    hand_out(search);
}

void MovesAhead::end()
{
    // Once the order is taken back, no worker joins the search, and those in it leave it soon.
    hand_out(idle);
    for (int inside = in_search_.load(); inside != 0;)
        inside = wait_for_change(in_search_, inside);
    for (const std::unique_ptr<Worker>& worker : workers_)
        worker->checker.reset();
}

void MovesAhead::catch_up()
{
    if (mode_ != Mode::lockstep)
        return;
    for (const std::unique_ptr<Worker>& worker : workers_)
        for (uint32_t processed = worker->processed.load(); processed != head_ && processed != left_search;)
            processed = wait_for_change(worker->processed, processed);
    shown_before_ = head_;
}

void MovesAhead::serve(Worker& worker)
{
    for (uint32_t seen = idle;;) {
        seen = wait_for_change(order_, seen);
        switch (task_of(seen)) {
        case quit:
            return;
        case aside:
            take_aside();
            break;
        case search:
            if (join(seen)) {
                try {
                    work_on(worker, seen);
                } catch (const std::bad_alloc&) {
                    // The worker's notes of the cells could not grow. The search asks the mapper itself for
                    // the rest, and finds the same.
                }
                leave(worker);
            }
            break;
        case idle:
            break;
        }
    }
}

bool MovesAhead::join(uint32_t order)
{
    // Under the lock that the order is changed under: either the worker is counted in before the search is
    // taken back, and `end` waits for it, or it sees that the search is over.
    const std::lock_guard lock(joining_);
    if (order_.load() != order)
        return false;
    in_search_.fetch_add(1);
    return true;
}

void MovesAhead::leave(Worker& worker)
{
    if (mode_ == Mode::lockstep) {
        worker.processed.store(left_search);
        worker.processed.notify_all();
    }
    in_search_.fetch_sub(1);
    in_search_.notify_all();
}

void MovesAhead::run_aside(std::function<void()> work)
{
    aside_work_ = std::move(work);
    aside_failure_ = nullptr;
    aside_.store(offered);
    hand_out(aside);
}

std::exception_ptr MovesAhead::wait_aside()
{
    uint32_t state = offered;
    if (aside_.compare_exchange_strong(state, being_done)) {
        // No worker has come to it: waiting for one to wake would take longer than the work.
        do_aside();
    } else {
        if (state == none)
            return nullptr;
        while (state != done)
            state = wait_for_change(aside_, state);
    }
    aside_.store(none);
    return std::exchange(aside_failure_, nullptr);
}

void MovesAhead::take_aside()
{
    uint32_t state = offered;
    if (!aside_.compare_exchange_strong(state, being_done))
        return;
    do_aside();
    aside_.store(done);
    aside_.notify_all();
}

void MovesAhead::do_aside()
{
    try {
        aside_work_();
    } catch (...) {
        aside_failure_ = std::current_exception();
    }
    aside_work_ = nullptr;
}

void MovesAhead::work_on(Worker& worker, uint32_t order)
{
    // The newest first: the search is likeliest to expand those next, as the cheapest of its open cells are
    // most often those that its latest expansions opened.
    std::vector<Waiting>& waiting = worker.waiting;
    waiting.clear();
    uint32_t taken = 0;
    const auto count = static_cast<uint32_t>(workers_.size());
    const auto number = static_cast<uint32_t>(worker.number);
    const auto take_new = [&] {
        // Acquire: the cells counted are in the ring.
        const uint32_t head = published_head_.load(std::memory_order_acquire);
        for (; taken != head; ++taken) {
            // Relaxed: the count carries it.
            const uint64_t cell = ring_[taken & last_place].load(std::memory_order_relaxed);
            // By place, not position: the cells that take one place in turn are one worker's, so that no
            // two workers ever write a place's block at once.
            if ((taken & last_place) % count == number)
                waiting.push_back({cell, taken});
        }
        return !waiting.empty();
    };
    const auto search_on = [&] { return order_.load() == order; };
    while (search_on()) {
        if (!take_new()) {
            if (mode_ == Mode::lockstep) {
                worker.processed.store(taken);
                worker.processed.notify_all();
            }
            // A search that opens nothing new for a while has lost its processor, or waits for something.
            if (!spin_until([&] { return !search_on() || take_new(); }))
                return;
            continue;
        }
        const Waiting next = waiting.back();
        waiting.pop_back();
        // Its place has been taken again once a cell so many later is in; the later one may have been
        // answered for, and the search may be reading that.
        if (taken - next.position <= places)
            answer(worker, next);
    }
}

void MovesAhead::answer(Worker& worker, Waiting waiting)
{
    using enum SteeredPoint::Effect;
    const auto offset = static_cast<uint32_t>(waiting.cell);
    DirectionSet barred = static_cast<DirectionSet>(waiting.cell >> 32);
    const bool tries_vias = (waiting.cell >> vias_bit & 1) != 0;

    // The points of the cell and of its neighbours, as the search finds them for its moves.
    const SearchFrame& frame = *worker.frame;
    const MoveChecker& checker = *worker.checker;
    const Site site = job_.map->site_of(offset);
    const bool block_on_grid = frame.cr_block_on_grid(site);
    const SteeredPoint point =
        block_on_grid ? SteeredPoint{frame.grid_point(site.index)} : frame.cr_cell_point(site);
    if (point.effect == moved)
        barred |= set_of(south_east, north_east, north_west, south_west);
    const bool from_on_grid = block_on_grid || point.at == frame.grid_point(site.index);

    Block& block = blocks_[waiting.position & last_place];
    MoveAnswers& answers = block.answers;
    answers.forget();
    for (int each = 0; each < job_.direction_count; ++each) {
        const auto direction = static_cast<Direction>(each);
        if (barred >> direction & 1)
            continue;
        // Even those into cells that the search has opened: a better path to one still needs its move, and
        // the search asks for those that it lacks itself.
        const Point on_grid_to = point.at + checker.pitch_step(direction);
        Point to = on_grid_to;
        bool on_grid = true;
        if (!block_on_grid) {
            const SteeredPoint steered =
                frame.cr_cell_point({site.index + direction_steps[direction], site.layer});
            if (steered.effect == blocked || (steered.effect == moved && is_diagonal(direction)))
                continue;
            to = steered.at;
            on_grid = from_on_grid && to == on_grid_to;
        }
        if (checker.settled_by_pin_maps(site, on_grid, direction))
            continue;
        if (const std::optional<Passage> passage = checker.ask_within_window(site.layer, point.at, to)) {
            answers.learn(direction, *passage);
        }
    }
    // The via check, which the search asks of most cells that it reaches by a move.
    if (tries_vias)
        if (const std::optional<bool> fits = checker.via_fits_within_window(site.index, point.at))
            answers.learn_via(*fits);
    // Release: the answers are written before the search can see that they are there.
    block.tag.store(tag_of(search_, waiting.position), std::memory_order_release);
}

} // namespace tessel::ripup
