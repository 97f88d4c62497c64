// Worker threads that ask the mapper about the moves out of the cells that a search has opened, while the
// search is busy elsewhere, so that many of its expansions find the answers ready.
#pragma once

#include "routing/ripup/engine/search/move_check.h"

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace tessel::ripup {

/// Within one search the copper stays as it is, so what the mapper says of a move depends on nothing but the
/// move: an answer found ahead is the answer that the search would find itself. The search takes those that
/// are ready and asks for the others, so it decides as it would alone, whatever the timing. One search at a
/// time; each worker answers for its share of the cells, waits between searches, and lives as long as this
/// does.
///
/// No thread waits long for another: a worker that finds nothing new for a short while sleeps, or leaves the
/// search to go on without it, and work handed out between searches is done by the caller itself where no
/// worker has taken it yet. The orders of the atomics are the sequentially consistent default, but on the
/// search's hot path: the answers' tags and the count of the cells published are each a release paired with
/// an acquire, and the cells in the ring, which that count carries, are relaxed.
class MovesAhead {
public:
    /// `lockstep`, for tests: every expansion waits until each cell opened before it has been answered for.
    enum class Mode : uint8_t { off, on, lockstep };

    /// What the worker reads of a search. All of it stays as it is until the search ends.
    struct Job {
        const CellMap* map = nullptr;
        const SearchFrame* frame = nullptr;
        int direction_count = tessel::ripup::direction_count;
    };

    /// At least one worker.
    MovesAhead(Mode mode, int workers);
    MovesAhead(const MovesAhead&) = delete;
    MovesAhead& operator=(const MovesAhead&) = delete;
    ~MovesAhead();

    Mode mode() const { return mode_; }

    /// Hands the workers a search whose moves `checker` checks. Each asks a copy of it, for copies of the
    /// frame and the request, which lie apart from what the search and the other workers write as they go.
    void begin(const Job& job, const MoveChecker& checker, const SearchRequest& request);
    /// Takes the search back: once this returns, every worker has left all of it.
    void end();

    /// Between searches, offers `work` to the workers while the caller goes on.
    void run_aside(std::function<void()> work);
    /// Once this returns, the work offered last is done, by a worker or, where none had taken it, by the
    /// caller now: what it failed with, if it failed.
    std::exception_ptr wait_aside();

    /// The search has opened the cell at `offset`, won't make the moves in `barred` from it, and tries vias
    /// from it where `tries_vias`: the cell's place in the order of opening.
    uint32_t opened(size_t offset, DirectionSet barred, bool tries_vias)
    {
        const uint32_t position = head_++;
        // Relaxed: the count published after it carries it to the workers.
        ring_[position & last_place].store(offset | uint64_t{barred} << 32 | uint64_t{tries_vias} << vias_bit,
                                           std::memory_order_relaxed);
        return position;
    }
    /// Lets the workers see the cells opened so far. Once an expansion.
    void publish()
    {
        shown_before_ = shown_;
        shown_ = head_;
        // Release: the worker that sees the count sees the cells.
        published_head_.store(head_, std::memory_order_release);
    }

    /// Brings the answers for the cell opened at `position` over from the worker's cache, if they are ready
    /// by then, while the search does other work.
    void prefetch(uint32_t position) const
    {
        if (position < shown_before_)
            __builtin_prefetch(&blocks_[position & last_place]);
    }

    /// Where the mode asks for it, waits until each cell opened so far has been answered for, or its worker
    /// has left the search.
    void catch_up();

    /// The answers for the moves out of the cell opened at `position`, where they are ready.
    const MoveAnswers* answers(uint32_t position) const
    {
        // The worker has had no time for the cells opened since the last expansion but one, and a look would
        // only bring the place's line over from its cache.
        if (position >= shown_before_)
            return nullptr;
        // A place is taken again by the cell opened so many later; until then the worker writes it only for
        // this cell, and once only.
        if (head_ - position >= places)
            return nullptr;
        const Block& block = blocks_[position & last_place];
        // Acquire: what the worker wrote before it set the tag is there to be read.
        if (block.tag.load(std::memory_order_acquire) != tag_of(search_, position))
            return nullptr;
        return &block.answers;
    }

private:
    /// The bit of a cell's entry in the ring that says whether the search tries vias from it.
    static constexpr int vias_bit = 40;
    static constexpr uint32_t places = 1U << 14;
    static constexpr uint32_t last_place = places - 1;
    static constexpr uint32_t no_search = 0;
    /// What a worker's count of the cells that it has been through says once it has left the search.
    static constexpr uint32_t left_search = ~uint32_t{0};

    /// What the workers are asked to do, in the low bits of an order; the bits above count the orders, so
    /// that no two that follow each other look alike.
    enum Task : uint32_t { idle, search, aside, quit };
    static constexpr uint32_t task_bits = 2;
    static Task task_of(uint32_t order) { return static_cast<Task>(order & ((1U << task_bits) - 1)); }

    /// Where the work handed out between searches is.
    enum Aside : uint32_t { none, offered, being_done, done };

    /// Apart from the others: the worker writes one while the search reads its neighbour.
    struct alignas(64) Block {
        /// The search and the cell's position, set once the answers are written.
        std::atomic<uint64_t> tag{0};
        MoveAnswers answers;
    };
    static uint64_t tag_of(uint32_t search, uint32_t position) { return uint64_t{search} << 32 | position; }

    /// A cell opened and not yet answered for: its entry in the ring, and its place.
    struct Waiting {
        uint64_t cell;
        uint32_t position;
    };
    /// A worker answers for the cells whose places leave its number over when divided by the count of the
    /// workers: the cells that an expansion opens lie next to each other, and so are shared out.
    struct alignas(64) Worker {
        int number = 0;
        // Written by the search's thread before it hands a search out, and read by the worker only once it
        // has joined the search.
        std::optional<SearchFrame> frame;
        SearchRequest request;
        std::optional<MoveChecker> checker;
        // Each on a cache line of its own, apart from what the other threads read.
        /// How many of the cells the worker has been through, for `catch_up`.
        alignas(64) std::atomic<uint32_t> processed{0};
        // The worker's own.
        /// Its cells opened and not yet answered for, the newest last.
        alignas(64) std::vector<Waiting> waiting;
        std::thread thread;
    };

    /// Hands the workers the next order, for `task`.
    void hand_out(Task task);
    /// Has the workers finish, and waits until they have.
    void stop();
    void serve(Worker& worker);
    /// Whether the worker is in the search of `order`, which it then leaves once done.
    bool join(uint32_t order);
    void leave(Worker& worker);
    /// Does the work handed out between searches, if no other thread has taken it.
    void take_aside();
    void do_aside();
    void work_on(Worker& worker, uint32_t order);
    void answer(Worker& worker, Waiting waiting);

    const Mode mode_;

    // Written by the search's thread before it hands a search out, and read by the workers only while they
    // are in the search.
    Job job_;
    /// The searches are numbered from one, so that no tag of an earlier one is taken for this one's.
    uint32_t search_ = no_search;
    /// The cells opened, by their places: the offset, and the barred moves above it.
    std::unique_ptr<std::atomic<uint64_t>[]> ring_;
    std::unique_ptr<Block[]> blocks_;

    // Each on a cache line of its own, apart from what the other threads read: a store to a line that
    // another thread holds takes it away from there.
    /// The search's own count of the cells opened.
    alignas(64) uint32_t head_ = 0;
    /// The count as last published, and as published before that.
    uint32_t shown_ = 0;
    uint32_t shown_before_ = 0;
    alignas(64) std::atomic<uint32_t> published_head_{0};
    /// What the workers are to do. Changed only under the lock, under which a worker joins a search.
    alignas(64) std::atomic<uint32_t> order_{idle};
    std::mutex joining_;
    /// How many workers are in the search.
    alignas(64) std::atomic<int> in_search_{0};
    std::vector<std::unique_ptr<Worker>> workers_;
    /// The work handed out between searches, and what it failed with: the thread that takes it over from
    /// `offered` may touch them, and the caller once it is `done`.
    std::function<void()> aside_work_;
    std::exception_ptr aside_failure_;
    alignas(64) std::atomic<uint32_t> aside_{none};
};

} // namespace tessel::ripup
