// A second thread that asks the mapper about the moves out of the cells that a search has opened, while the
// search is busy elsewhere, so that many of its expansions find the answers ready.
#pragma once

#include "routing/ripup/engine/search/move_check.h"

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

namespace tessel::ripup {

/// Within one search the copper stays as it is, so what the mapper says of a move depends on nothing but the
/// move: an answer found ahead is the answer that the search would find itself. The search takes those that
/// are ready and asks for the others, so it decides as it would alone, whatever the timing. One search at a
/// time; the thread waits between searches and lives as long as this does.
class MovesAhead {
public:
    /// `lockstep`, for tests: every expansion waits until each cell opened before it has been answered for.
    enum class Mode : uint8_t { off, on, lockstep };

    /// What the worker reads of a search. All of it stays as it is until the search ends.
    struct Job {
        const CellMap* map = nullptr;
        const SearchFrame* frame = nullptr;
        int direction_count = direction_count;
    };

    explicit MovesAhead(Mode mode);
    MovesAhead(const MovesAhead&) = delete;
    MovesAhead& operator=(const MovesAhead&) = delete;
    ~MovesAhead();

    Mode mode() const { return mode_; }

    /// Hands the worker a search whose moves `checker` checks. The worker asks a copy of it, for copies of
    /// the frame and the request, which lie apart from what the search writes as it goes.
    void begin(const Job& job, const MoveChecker& checker, const SearchRequest& request);
    /// Takes the search back: once this returns, the worker has left all of it.
    void end();

    /// The search has opened the cell at `offset`, and won't make the moves in `barred` from it: the cell's
    /// place in the order of opening.
    uint32_t opened(size_t offset, DirectionSet barred)
    {
        const uint32_t position = head_++;
        ring_[position & last_place].store(offset | uint64_t{barred} << 32, std::memory_order_relaxed);
        return position;
    }
    /// Lets the worker see the cells opened so far. Once an expansion: the worker watches the count, and
    /// each store takes it from the worker's cache.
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

    /// Where the mode asks for it, waits until each cell opened so far has been answered for.
    void catch_up()
    {
        if (mode_ != Mode::lockstep)
            return;
        while (processed_.load(std::memory_order_acquire) != head_)
            std::this_thread::yield();
        shown_before_ = head_;
    }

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
    static constexpr uint32_t places = 1U << 14;
    static constexpr uint32_t last_place = places - 1;
    /// What `search_on_` holds while no search is handed out, and when the worker is to finish.
    static constexpr uint32_t no_search = 0;
    static constexpr uint32_t quitting = ~uint32_t{0};

    /// Apart from the others: the worker writes one while the search reads its neighbour.
    struct alignas(64) Block {
        /// The search and the cell's position, set once the answers are written.
        std::atomic<uint64_t> tag{0};
        MoveAnswers answers;
    };
    static uint64_t tag_of(uint32_t search, uint32_t position) { return uint64_t{search} << 32 | position; }

    void serve();
    /// The search handed out after `last`, or `quitting`.
    uint32_t next_search(uint32_t last);
    void work_on(uint32_t search);
    /// Lets the search go on without answers until it ends.
    void pass_over(uint32_t search);
    /// A cell opened and not yet answered for: its entry in the ring, and its place.
    struct Waiting {
        uint64_t cell;
        uint32_t position;
    };
    void answer(uint32_t search, Waiting waiting);

    const Mode mode_;

    // Written by the search's thread as it hands a search out, and read by the worker only while it has the
    // search.
    Job job_;
    std::optional<SearchFrame> frame_;
    SearchRequest request_;
    std::optional<MoveChecker> checker_;
    std::array<ptrdiff_t, direction_count> steps_{};
    /// The searches are numbered from one, so that no tag of an earlier one is taken for this one's.
    uint32_t search_ = no_search;
    /// The cells opened, by their places: the offset, and the barred moves above it.
    std::unique_ptr<std::atomic<uint64_t>[]> ring_;
    std::unique_ptr<Block[]> blocks_;

    // Each on a cache line of its own, apart from what the other thread reads: a store to a line that the
    // other thread holds takes it away from there.
    /// The search's own count of the cells opened.
    alignas(64) uint32_t head_ = 0;
    /// The count as last published, and as published before that.
    uint32_t shown_ = 0;
    uint32_t shown_before_ = 0;
    alignas(64) std::atomic<uint32_t> published_head_{0};
    /// How many of the cells the worker has been through.
    alignas(64) std::atomic<uint32_t> processed_{0};
    /// The search that the worker may take, and the one that it has taken.
    alignas(64) std::atomic<uint32_t> search_on_{no_search};
    std::atomic<uint32_t> inside_{no_search};
    std::atomic<bool> sleeping_{false};
    // The worker's own.
    /// The cells opened and not yet answered for, the newest last.
    alignas(64) std::vector<Waiting> waiting_;
    /// By the offset of a cell, whether the search has opened it: where it holds the stamp of the search.
    std::vector<uint16_t> seen_;
    uint16_t seen_stamp_ = 0;
    std::thread worker_;
};

} // namespace tessel::ripup
