/*
 * Rips up one loose two-pin route at a time, searches for a new path, and does the same for the
 * routes which that path displaces. The new routes' total cost is weighed against the old total,
 * and the rip log either accepts the whole exchange or undoes it. Routes can change slots in
 * either case, so the list being walked is renamed after each attempt. The list is built afresh
 * for each visiting order of each pass.
 */
#include "routing/ripup/engine/steps/optimise.h"

#include "routing/ripup/engine/steps/connection_router.h"
#include "routing/ripup/engine/steps/rip_log.h"

namespace tessel::ripup {
namespace {

constexpr int32_t simple_route_weight = 10'000;
constexpr int32_t branched_route_weight = 100'000;
constexpr int necked_step_cost = 5;

// Orders 2 and 3 go over the routes twice, once each way. A number outside the table falls back to
// shortest first.
std::vector<LengthOrder> visiting_orders(int optimise_order)
{
    using enum LengthOrder;
    const std::array<std::vector<LengthOrder>, 4> orders{{{shortest_first},
                                                          {longest_first},
                                                          {shortest_first, longest_first},
                                                          {longest_first, shortest_first}}};
    return orders[optimise_order >= 0 && optimise_order < std::ssize(orders) ? optimise_order : 0];
}

// Counts the steps, each about a pitch long, that finish further from `end` than they began. From
// (0, 0) to (300, 0) with a pitch of 100 and `end` at (100, 0), the distances run 100, 0, 100,
// 200, so two steps count.
int steps_away_from(Point end, Point from, Point to, int32_t pitch)
{
    const Point apart = span(from, to);
    const int steps = std::max(std::max(apart.x, apart.y) / pitch, 1);
    const Point step{(to.x - from.x) / steps, (to.y - from.y) / steps};
    int away = 0;
    for (int i = 0; i < steps; ++i, from += step)
        away += rectilinear_length(from + step, end) > rectilinear_length(from, end);
    return away;
}

int64_t track_cost(const SrTrack& track, bool necked, Point end, const RouterPassSettings& pass)
{
    const auto is_orthogonal = [](Point way) { return (way.x == 0) != (way.y == 0); };
    int64_t cost = 0;
    Point previous_way;
    for (size_t i = 1; i < track.points.size(); ++i) {
        const Point from = track.points[i - 1];
        const Point to = track.points[i];
        const Point way = heading(from, to);
        const bool wrong_way = is_orthogonal(way) && track.layer == (way.x == 0 ? 0 : 1);

        int64_t per_step = 1;
        per_step += way.x != 0 && way.y != 0 ? pass.diagonal_cost : 0;
        per_step += necked ? necked_step_cost : 0;
        per_step += wrong_way ? pass.wrong_way_cost : 0;
        // Only whole steps are charged: with a pitch of 100, a necked horizontal stretch of 250 on
        // layer 0 costs (1 + 5) * 2 = 12. The half saves a step when the length falls a hair short
        // of a whole one.
        cost += per_step * static_cast<int64_t>((straight_length(from, to) + 0.5) / pass.pitch);
        // Charged only between two orthogonal stretches, so a corner cut by a diagonal is exempt.
        if (is_orthogonal(way) && is_orthogonal(previous_way) && way != previous_way)
            cost += pass.direction_change_cost;
        cost += int64_t{pass.away_cost} * steps_away_from(end, from, to, pass.pitch);
        previous_way = way;
    }
    return cost;
}

/// The re-routing of one route and of all that it displaces.
class Rerouting {
public:
    Rerouting(Workspace& work, const RouterPassSettings& pass)
        : work_(work), board_(work.board), pass_(pass), log_(work)
    {
    }

    /// Keeps the list's slot numbers true, whichever way it goes.
    Interruption run(int slot, Connections& list)
    {
        // A route with more than two pins cannot be replaced, so displacing it would fail the
        // whole attempt. It therefore weighs ten times as much.
        for (int each = 0; each < std::ssize(board_.routes()); ++each)
            board_.set_rip_weight(each, board_.route(each).pins.size() > 2 ? branched_route_weight
                                                                           : simple_route_weight);

        // The totals are compared only once every displaced route has a new path. An equal cost is
        // accepted.
        if (replace(slot, {pass_.max_violations}) && new_cost_ <= old_cost_) {
            conn_rename_route(list, log_.created());
            log_.accept();
        } else {
            conn_rename_route(list, log_.undo());
        }
        return interruption_;
    }

private:
    bool replace(int slot, std::vector<int> capacities)
    {
        if (log_.ripped_in_all() >= pass_.max_ripup_depth || !is_replaceable(board_.route(slot)))
            return false;
        // The pins and the cost are taken before the rip, because `old` refers to the slot that is
        // about to be given up.
        const SrRoute& old = board_.route(slot);
        const PinPair pins{old.net, old.pins[0], old.pins[1]};
        old_cost_ += route_cost(old, pass_);
        // Filled in the order in which routes are ripped and made again, which lets
        // conn_rename_route() pair old and new slots by position.
        replaced_.push_back(slot);
        log_.sr_rip_route(slot);

        // Set for each route, as a displaced one may belong to a net of another kind.
        work_.cost_router.cr_set_necked_width(work_.rules.necked_width(board_.net(pins.net).kind));
        // Routes already made in this attempt are excluded, so that none of them is displaced in
        // turn.
        Attempt attempt =
            sr_try_connection(work_, pins, AttemptMode::optimise,
                              log_.affordable(std::move(capacities), pass_.max_ripup_depth), log_.created());
        interruption_ = attempt.interruption;
        if (!attempt.found)
            return false;
        new_cost_ += route_cost(attempt.found->copper, pass_);
        const CrossedRoutes crossed = attempt.found->crossed;
        board_.set_rip_weight(log_.sr_commit_search(std::move(*attempt.found)), simple_route_weight);

        // A displaced route may itself displace a later one of these, whose slot then holds something else.
        return std::ranges::all_of(crossed, [&](int other) {
            // A displaced route first tries to cross nothing, then a single route, which is
            // replaced in its turn. The first failure ends the whole attempt.
            return was_replaced(other) || replace(other, {0, 1});
        });
    }

    /// The vias of a net with a plane are what joins its pins to the plane. A new path between the two pins
    /// may need none, and the part of the net that only the old route's vias reached would come apart.
    bool is_replaceable(const SrRoute& route) const
    {
        // Having exactly two pins is also what lets replace() form its pair from pins[0] and
        // pins[1].
        return route.pins.size() == 2 && (!board_.net(route.net).has_plane || route.vias.empty());
    }

    bool was_replaced(int slot) const { return std::ranges::find(replaced_, slot) != replaced_.end(); }

    /// Every replaced route at once, because the new slots are often the old ones in another order.
    void conn_rename_route(Connections& list, const std::vector<int>& new_slots) const
    {
        for (Connection& connection : list)
            if (const auto old = std::ranges::find(replaced_, connection.route); old != replaced_.end())
                connection.route = new_slots[old - replaced_.begin()];
    }

    Workspace& work_;
    SrBoard& board_;
    const RouterPassSettings& pass_;
    RipLog log_;
    std::vector<int> replaced_;
    int64_t old_cost_ = 0;
    int64_t new_cost_ = 0;
    Interruption interruption_ = Interruption::none;
};

Interruption optimise_pass(Workspace& work, const RouterPassSettings& pass)
{
    for (const LengthOrder order : visiting_orders(pass.optimise_order)) {
        Connections list = conn_build_routes(work.board);
        conn_sort_length(list, order);
        // run() rewrites slot numbers in this list during the walk, but neither adds nor removes
        // entries, so the loop stays valid.
        for (const Connection& connection : list) {
            if (work.board.route(connection.route).hold != Hold::loose)
                continue;
            const Interruption answer = Rerouting{work, pass}.run(connection.route, list);
            work.sr_progress();
            work.compact_if_due(FreeSlots::keep);
            if (answer != Interruption::none)
                return answer;
            work.checkpoint_if_due();
        }
    }
    return Interruption::none;
}

} // namespace

int64_t route_cost(const Copper& route, const RouterPassSettings& pass)
{
    int64_t cost = std::ssize(route.vias) * pass.via_cost;
    int32_t widest = 0;
    // Necking is judged by comparison: a track counts as necked if the same route has a wider one.
    for (const SrTrack& track : route.tracks)
        widest = std::max(widest, track.width);
    for (const SrTrack& track : route.tracks)
        cost += track_cost(track, track.width < widest, route.tracks.back().points.back(), pass);
    return cost;
}

SrStatus step_optimise(Workspace& work, const SrPasses& passes)
{
    work.sr_mark_time();
    bool tried_any = false;
    Interruption answer = Interruption::none;
    // Only stop_routing ends the step; after another interruption the next pass still runs.
    for (int pass = 0; pass < passes.count && answer != Interruption::stop_routing; ++pass) {
        const Connections routes = conn_build_routes(work.board);
        if (routes.empty())
            break;
        tried_any = true;
        work.begin_pass(passes[pass], CostLimit::none, routes, true);
        work.sr_progress_start(pass + 1);
        answer = optimise_pass(work, passes[pass]);
        work.sr_redraw_routes();
    }
    work.end_searching(tried_any);
    return step_status(answer);
}

} // namespace tessel::ripup
