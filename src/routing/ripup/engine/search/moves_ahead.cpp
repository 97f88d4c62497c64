#include "routing/ripup/engine/search/moves_ahead.h"

#include <algorithm>
#include <new>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tessel::ripup {
namespace {

/// How long the worker looks for a new search before it sleeps: the searches follow each other closely, and
/// waking a sleeping thread takes longer than most of the gaps.
constexpr int spins_before_sleeping = 20'000;

void pause()
{
#if defined(__SSE2__)
    _mm_pause();
#endif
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

void MovesAhead::stop()
{
    search_on_.store(quitting, std::memory_order_seq_cst);
    wake_workers();
    for (const std::unique_ptr<Worker>& worker : workers_)
        if (worker->thread.joinable())
            worker->thread.join();
}

void MovesAhead::begin(const Job& job, const MoveChecker& checker, const SearchRequest& request)
{
    job_ = job;
    for (const std::unique_ptr<Worker>& worker : workers_) {
        worker->frame.emplace(*job.frame);
        worker->request = request;
        worker->checker.emplace(checker, *worker->frame, worker->request);
        worker->processed.store(0, std::memory_order_relaxed);
    }
    if (++search_ >= working_aside) {
        // Tags of so many searches ago would be taken for new ones.
        for (uint32_t place = 0; place < places; ++place)
            blocks_[place].tag.store(0, std::memory_order_relaxed);
        search_ = no_search + 1;
    }
    head_ = 0;
    shown_ = 0;
    shown_before_ = 0;
    published_head_.store(0, std::memory_order_relaxed);
    // Sequentially consistent with the workers' `sleeping_` and `inside`: either a worker sees the search,
    // or this sees that one sleeps and wakes them. The store also releases all of the above to them.
    search_on_.store(search_, std::memory_order_seq_cst);
    wake_workers();
}

void MovesAhead::end()
{
    // Sequentially consistent with each worker's store to `inside` and its load of `search_on_` that
    // follows: either the worker sees that the search is over before it starts on it, or this sees that it
    // has it and waits until it lets go, which it does with a release.
    search_on_.store(no_search, std::memory_order_seq_cst);
    for (const std::unique_ptr<Worker>& worker : workers_) {
        while (worker->inside.load(std::memory_order_seq_cst) == search_)
            pause();
        worker->checker.reset();
    }
}

void MovesAhead::serve(Worker& worker)
{
    uint32_t last = no_search;
    for (;;) {
        const uint32_t search = next_search(worker, last);
        if (search == quitting)
            return;
        if (search == working_aside) {
            work_aside();
            continue;
        }
        worker.inside.store(search, std::memory_order_seq_cst);
        if (search_on_.load(std::memory_order_seq_cst) == search) {
            try {
                work_on(worker, search);
            } catch (const std::bad_alloc&) {
                // The worker's notes of the cells could not grow. The search asks the mapper itself for the
                // rest, and finds the same; only a search that waits for the workers is told to go on.
                pass_over(worker, search);
            }
        }
        // Release: all that the worker read of the search comes before the search is taken back.
        worker.inside.store(no_search, std::memory_order_release);
        last = search;
    }
}

void MovesAhead::pass_over(Worker& worker, uint32_t search)
{
    while (search_on_.load(std::memory_order_relaxed) == search) {
        // Acquire and release: as `work_on` hands on the count of the cells that it has been through.
        worker.processed.store(published_head_.load(std::memory_order_acquire), std::memory_order_release);
        pause();
    }
}

void MovesAhead::run_aside(std::function<void()> work)
{
    aside_work_ = std::move(work);
    aside_failure_ = nullptr;
    aside_done_.store(false, std::memory_order_relaxed);
    // As in `begin`: the first worker sees the work, or this wakes it. The store also releases the work.
    search_on_.store(working_aside, std::memory_order_seq_cst);
    wake_workers();
}

std::exception_ptr MovesAhead::wait_aside()
{
    // Acquire: all that the work wrote is there to be read.
    while (!aside_done_.load(std::memory_order_acquire))
        pause();
    // A sleeping worker wakes only to a value other than the one that it went to sleep on, which may be
    // this work's: it is woken to another before the next work is handed out.
    search_on_.store(no_search, std::memory_order_seq_cst);
    wake_workers();
    return std::exchange(aside_failure_, nullptr);
}

void MovesAhead::work_aside()
{
    try {
        aside_work_();
    } catch (...) {
        aside_failure_ = std::current_exception();
    }
    aside_work_ = nullptr;
    // Release: the work's writes come before the caller sees that it is done.
    aside_done_.store(true, std::memory_order_release);
}

uint32_t MovesAhead::next_search(Worker& worker, uint32_t last)
{
    const auto is_new = [&](uint32_t search) {
        // Work aside is the first worker's, and only until it is done.
        if (search == working_aside)
            return worker.number == 0 && !aside_done_.load(std::memory_order_acquire);
        return search != no_search && search != last;
    };
    for (int spin = 0; spin < spins_before_sleeping; ++spin) {
        // Acquire: the job and the checker were written before the search was handed out.
        const uint32_t search = search_on_.load(std::memory_order_acquire);
        if (is_new(search))
            return search;
        pause();
    }
    std::unique_lock lock(sleep_mutex_);
    sleeping_.fetch_add(1, std::memory_order_seq_cst);
    uint32_t search = search_on_.load(std::memory_order_seq_cst);
    while (!is_new(search)) {
        woken_.wait(lock);
        search = search_on_.load(std::memory_order_acquire);
    }
    sleeping_.fetch_sub(1, std::memory_order_relaxed);
    return search;
}

void MovesAhead::wake_workers()
{
    // Sequentially consistent with a worker's count of itself among the sleeping and its look at
    // `search_on_` that follows: either it sees what was stored there before this, or this sees that it
    // sleeps. The lock is taken once the worker waits, so the call can't slip in between its look and its
    // wait.
    if (sleeping_.load(std::memory_order_seq_cst) == 0)
        return;
    {
        const std::lock_guard lock(sleep_mutex_);
    }
    woken_.notify_all();
}

void MovesAhead::work_on(Worker& worker, uint32_t search)
{
    // The newest first: the search is likeliest to expand those next, as the cheapest of its open cells are
    // most often those that its latest expansions opened.
    std::vector<Waiting>& waiting = worker.waiting;
    waiting.clear();
    uint32_t taken = 0;
    const auto count = static_cast<uint32_t>(workers_.size());
    const auto number = static_cast<uint32_t>(worker.number);
    // Relaxed: a stale look only delays the stop, and `end` waits for it.
    while (search_on_.load(std::memory_order_relaxed) == search) {
        // Acquire: the cells counted are in the ring.
        const uint32_t head = published_head_.load(std::memory_order_acquire);
        for (; taken != head; ++taken) {
            const uint64_t cell = ring_[taken & last_place].load(std::memory_order_relaxed);
            // By place, not position: the cells that take one place in turn are one worker's, so that no
            // two workers ever write a place's block at once.
            if ((taken & last_place) % count == number)
                waiting.push_back({cell, taken});
        }
        if (waiting.empty()) {
            if (worker.processed.load(std::memory_order_relaxed) != taken)
                worker.processed.store(taken, std::memory_order_release);
            pause();
            continue;
        }
        const Waiting next = waiting.back();
        waiting.pop_back();
        // Its place has been taken again once a cell so many later is in; the later one may have been
        // answered for, and the search may be reading that.
        if (taken - next.position <= places)
            answer(worker, search, next);
    }
}

void MovesAhead::answer(Worker& worker, uint32_t search, Waiting waiting)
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
    block.tag.store(tag_of(search, waiting.position), std::memory_order_release);
}

} // namespace tessel::ripup
