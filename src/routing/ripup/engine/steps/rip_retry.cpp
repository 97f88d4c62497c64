/*
 * Routes one connection by letting the path search cross other routes, ripping those up and
 * queueing their connections to be routed again. This goes on until the queue is empty, two
 * connections have failed, the budget is spent or the host interrupts. RipLog holds what has
 * changed since the last point at which at most one connection was missing, and whatever lies
 * beyond that point is undone at the end. Rip counts travel with the connections, so a route's
 * weight grows each time it is laid again.
 */
#include "routing/ripup/engine/steps/rip_retry.h"

#include "routing/ripup/engine/steps/connection_router.h"
#include "routing/ripup/engine/steps/rip_log.h"

#include <deque>
#include <numeric>

namespace tessel::ripup {
namespace {

constexpr int32_t branched_route_weight = 10'000;
constexpr int32_t weight_per_rip = 10'000;
/// A connection that was laid this often in one search is not crossed again.
constexpr int most_lays = 3;
constexpr int most_failures = 2;
constexpr int attempts_per_depth = 2;

class RipSearch {
public:
    RipSearch(Workspace& work, const RouterPassSettings& pass)
        : work_(work), board_(work.board), pass_(pass), log_(work)
    {
    }

    Interruption run(const PinPair& pins)
    {
        for (int slot = 0; slot < std::ssize(board_.routes()); ++slot)
            sr_reset_rip_weight(slot, 0);
        queue_.push_back({pins});

        const int64_t budget = int64_t{attempts_per_depth} * pass_.max_ripup_depth;
        // Example: A crosses B and C, so two wait and nothing is accepted. Once B is laid, one
        // waits and this state becomes the new fallback, even if C then fails.
        for (int64_t attempts = 0; interruption_ == Interruption::none; ++attempts) {
            // With one connection missing at most, the board is no worse than it was.
            if (std::ssize(queue_) + failures_ <= 1)
                log_.accept();
            if (queue_.empty() || failures_ == most_failures)
                break;
            if (attempts >= budget) {
                ++failures_;
                break;
            }
            if (!route_next(attempts == 0))
                ++failures_;
        }
        // After full success the log is already empty and this does nothing; otherwise the board
        // returns to the last accepted state.
        log_.undo();
        if (failures_ == 0)
            ++work_.progress.routed;
        return interruption_;
    }

private:
    struct Waiting {
        PinPair pins;
        int rip_count = 0;
    };

    bool route_next(bool first_attempt)
    {
        const Waiting next = queue_.front();
        queue_.pop_front();
        work_.sr_progress();

        // Routes laid since the last accept are excluded. Accepted ones may be crossed again until
        // their connection has been laid three times.
        std::vector<int> excluded = log_.created();
        excluded.insert(excluded.end(), laid_thrice_.begin(), laid_thrice_.end());
        std::optional<SearchResult> path = found_by(
            sr_try_connection(work_, next.pins, AttemptMode::rip_up, capacities(first_attempt), excluded));
        if (!path)
            return false;
        work_.highlight(next.pins, Ink::erase);

        if (!path->crossed.empty()) {
            for (const int slot : path->crossed)
                displace(slot);
            straighten(*path);
            if (interruption_ != Interruption::none)
                return false;
        }
        const int slot = log_.sr_commit_search(std::move(*path));
        sr_reset_rip_weight(slot, next.rip_count + 1);
        if (next.rip_count + 1 >= most_lays)
            laid_thrice_.push_back(slot);
        return true;
    }

    std::vector<int> capacities(bool first_attempt) const
    {
        // With max_violations at 3 this offers 0, 1, 2 and 3 crossings, but just 0 and 3 on the
        // first attempt, before the log cuts them to the rips left.
        const int most = std::clamp(pass_.max_violations, 0, most_crossed_routes);
        std::vector<int> each(most + 1);
        std::iota(each.begin(), each.end(), 0);
        return log_.affordable(first_attempt ? std::vector{0, most} : each, pass_.max_ripup_depth);
    }

    void displace(int slot)
    {
        // The pairs are queued before the rip, because ripping empties the slot that this
        // reference points to. A route over pins 4, 7 and 9 yields two connections, 4 to 7 and 7
        // to 9, each with the route's rip count.
        const SrRoute& route = board_.route(slot);
        for (size_t i = 1; i < route.pins.size(); ++i)
            queue_.push_back({{route.net, route.pins[i - 1], route.pins[i]}, route.rip_count});
        log_.sr_rip_route(slot);
    }

    /// The path went out of its way to cross as little as it could. With those routes gone it may do better.
    void straighten(SearchResult& path)
    {
        // The crossed routes are already ripped, so the first path remains usable if the second
        // search finds nothing.
        work_.sr_highlight_route(path.copper, Ink::draw);
        std::optional<SearchResult> better =
            found_by(sr_try_connection(work_, path.pins, AttemptMode::retry));
        work_.sr_highlight_route(path.copper, Ink::erase);
        if (better)
            path = std::move(*better);
    }

    std::optional<SearchResult> found_by(Attempt attempt)
    {
        interruption_ = attempt.interruption;
        return std::move(attempt.found);
    }

    void sr_reset_rip_weight(int slot, int rip_count)
    {
        // A two-pin route weighs its straight length in grid steps times plain_step_cost; others
        // get a flat weight. A rip count of 2 adds 20,000 to either.
        const SrRoute& route = board_.route(slot);
        int32_t weight = branched_route_weight;
        if (route.pins.size() == 2) {
            const std::vector<SrNetPin>& pins = board_.net(route.net).pins;
            const auto length =
                static_cast<int32_t>(straight_length(pins[route.pins[0]].at, pins[route.pins[1]].at));
            weight = length / pass_.pitch * plain_step_cost;
        }
        board_.set_rip_weight(slot, weight + weight_per_rip * rip_count, rip_count);
    }

    Workspace& work_;
    SrBoard& board_;
    const RouterPassSettings& pass_;
    RipLog log_;
    std::deque<Waiting> queue_;
    std::vector<int> laid_thrice_;
    int failures_ = 0;
    Interruption interruption_ = Interruption::none;
};

} // namespace

Interruption sr_rip_retry(Workspace& work, const PinPair& pins, const RouterPassSettings& pass)
{
    const Interruption interruption = RipSearch{work, pass}.run(pins);
    work.sr_progress();
    // Dropping free slots renumbers routes, so it waits until the search, whose lists hold slots,
    // is gone.
    work.compact_if_due(FreeSlots::drop);
    return interruption;
}

} // namespace tessel::ripup
