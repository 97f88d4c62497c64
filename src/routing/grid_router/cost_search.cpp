/*
 * Finds a path by repeatedly closing the cheapest place reached so far, where a place is a cell on
 * one side of the grid. Offered places go into a queue, which picks the next one to close, and
 * into a table, which remembers the move that led there. Once the target is closed, those moves
 * are followed backwards to build the legs. The search gives up when nothing is left open, too
 * much is open, the cost grows too high or the time is over.
 */
#include "routing/grid_router/strategies.h"

#include <algorithm>
#include <queue>

namespace tessel::grid_router {
namespace {

constexpr int search_margin = 20;
constexpr int max_open_cells = 1245;
constexpr int max_cost = 32766;
constexpr int rounds_per_time_check = 51;
constexpr int max_legs_and_corners = 119;

// The order matters: the values index `steps`, and the diagonals come after the via so that a
// single upper bound can leave them out.
enum Move : std::uint8_t { down, right, up, left, via, down_right, up_right, up_left, down_left };
constexpr std::array<Cell, 9> steps{
    {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};

constexpr bool is_diagonal(Move move)
{
    return move > via;
}

struct Place {
    Cell cell;
    Side side;

    Place after(Move move) const { return {cell + steps[move], move == via ? other_side(side) : side}; }
    Place before(Move move) const { return {cell - steps[move], move == via ? other_side(side) : side}; }
};

struct Visit {
    enum class State : std::uint8_t { unseen, open, closed };

    int cost = 0;
    int serial = 0; ///< Counts the places in the order in which they were opened.
    Move arrival = down;
    State state = State::unseen;
};

/// The cheapest comes first, and of equals the youngest, which keeps the search going straight ahead.
struct Candidate {
    int cost;
    int serial;
    Place place;

    // A priority queue hands out its greatest element first, so a candidate counts as less when it
    // costs more.
    bool operator<(const Candidate& other) const
    {
        return cost != other.cost ? cost > other.cost : serial < other.serial;
    }
};

class CostSearch {
public:
    CostSearch(const RoutingGrid& grid, const Connection& connection, const AutorouterSettings& costs,
               Diagonals diagonals)
        : grid_(grid), start_(connection.start), target_(connection.target), costs_(costs),
          last_move_(diagonals == Diagonals::allowed ? down_left : via),
          box_(grid.frame().clamped(Box::spanning(start_.cell, target_.cell).grown(search_margin))),
          visits_(both_sides.size() * (box_.width() + 1) * (box_.height() + 1))
    {
    }

    std::optional<Path> route(IntervalTimer& time_limit)
    {
        // The arrival `down` is only a filler here: expand() takes no heading from the start cell,
        // and trace_back() stops there before reading it.
        for (const Side side : both_sides) {
            if (start_.on_side[side] && grid_.is_free(side, start_.cell))
                offer({start_.cell, side}, 0, down);
        }
        // The loop counts open places and not queue entries, since the queue can also hold
        // outdated ones. While a place is open, take_cheapest() is sure to find a live entry.
        for (int round = 1; open_count_ > 0 && open_count_ < max_open_cells; ++round) {
            const Place place = take_cheapest();
            if (visit(place).cost > max_cost || (round % rounds_per_time_check == 0 && time_limit.due()))
                break;
            if (is_at(place, target_))
                return trace_back(place);
            expand(place);
        }
        return std::nullopt;
    }

private:
    static bool is_at(Place place, const Terminal& end)
    {
        return place.cell == end.cell && end.on_side[place.side];
    }

    Visit& visit(Place place)
    {
        // The box includes both its edges, hence the 1 added to the width. With a width of 40, the
        // cell at (3, 2) on side 1 gets the index (2 * 41 + 3) * 2 + 1 = 171.
        const Cell cell = place.cell - box_.low;
        return visits_[(cell.y * (box_.width() + 1) + cell.x) * both_sides.size() + place.side];
    }

    void offer(Place place, int cost, Move arrival)
    {
        Visit& known = visit(place);
        if (known.state == Visit::State::unseen) {
            known = {cost, ++last_serial_, arrival, Visit::State::open};
            ++open_count_;
        } else if (known.state == Visit::State::open && cost < known.cost) {
            // The entry already queued can't be changed, so a second one is pushed below. The
            // serial stays, so the place keeps its rank among equals.
            known.cost = cost;
            known.arrival = arrival;
        } else {
            return;
        }
        queue_.push({cost, known.serial, place});
    }

    Place take_cheapest()
    {
        // A place whose cost was lowered leaves its dearer self behind in the queue.
        while (visit(queue_.top().place).state == Visit::State::closed)
            queue_.pop();
        const Place place = queue_.top().place;
        visit(place).state = Visit::State::closed;
        --open_count_;
        return place;
    }

    void expand(Place place)
    {
        const Visit here = visit(place);
        // At the start and out of a via there is no direction to turn from.
        const bool heading = here.arrival != via && place.cell != start_.cell;
        for (int index = 0; index <= last_move_; ++index) {
            const auto move = static_cast<Move>(index);
            if (!can_move(place, move) || (heading && is_too_sharp(here.arrival, move)))
                continue;
            const bool turns = heading && move != via && move != here.arrival;
            offer(place.after(move),
                  here.cost + cost_of(place, move) + (turns ? costs_.direction_change_cost : 0), move);
        }
    }

    bool can_move(Place from, Move move) const
    {
        const Place to = from.after(move);
        if (!box_.grown(-1).contains(to.cell) || !grid_.is_free(to.side, to.cell))
            return false;
        if (move == via)
            return grid_.allows_via(to.cell);
        return !is_diagonal(move) || grid_.allows_diagonal(to.side, from.cell, to.cell);
    }

    // After a move to the right, (1, 0), the product for up_left is -1, which is refused, and for
    // up it is 0, which passes. A turn from one diagonal to another is refused even at a right
    // angle.
    static bool is_too_sharp(Move arrival, Move move)
    {
        if (is_diagonal(arrival) && is_diagonal(move))
            return move != arrival;
        return steps[arrival].x * steps[move].x + steps[arrival].y * steps[move].y < 0;
    }

    // A straight step towards the target along the side's own direction is free; only departures
    // from that are charged. With 5 columns and 0 rows to go, up_right pays `away_cost` once, for
    // its row, and right does not pay it.
    int cost_of(Place from, Move move) const
    {
        if (move == via)
            return costs_.via_cost;
        const Cell step = steps[move];
        const Cell to_go = target_.cell - from.cell;
        const int axes_away = (step.x != 0 && step.x * to_go.x <= 0) + (step.y != 0 && step.y * to_go.y <= 0);
        const bool wrong_way = (from.side == horizontal_side ? step.x : step.y) == 0;
        return axes_away * costs_.away_cost + (is_diagonal(move) ? costs_.diagonal_cost : 0) +
               (wrong_way ? costs_.wrong_way_cost : 0);
    }

    std::optional<Path> trace_back(Place place)
    {
        Path path{{place.side, {place.cell}}};
        while (!is_at(place, start_)) {
            // A via ends one leg and begins the next at the same cell, so neighbouring legs share
            // it. Within a leg, cells that are passed straight through are left out.
            const Move move = visit(place).arrival;
            place = place.before(move);
            if (move == via)
                path.push_back({place.side, {place.cell}});
            else if (is_at(place, start_) || visit(place).arrival != move)
                path.back().corners.push_back(place.cell);
        }
        // Legs and corners are counted together: one leg with two corners makes 3.
        size_t size = path.size();
        for (Leg& leg : path) {
            std::ranges::reverse(leg.corners);
            size += leg.corners.size();
        }
        std::ranges::reverse(path);
        return size <= max_legs_and_corners ? std::optional{path} : std::nullopt;
    }

    const RoutingGrid& grid_;
    Terminal start_;
    Terminal target_;
    const AutorouterSettings& costs_;
    Move last_move_;
    // Computed from the terminals and then used to size `visits_`, so these members must stay in
    // this order.
    Box box_;
    std::vector<Visit> visits_;
    std::priority_queue<Candidate> queue_;
    int open_count_ = 0;
    int last_serial_ = 0;
};

} // namespace

std::optional<Path> ar_cost_search(const RoutingGrid& grid, const Connection& connection,
                                   const AutorouterSettings& costs, Diagonals diagonals,
                                   IntervalTimer& time_limit)
{
    // The box is clamped to the frame, so a terminal outside it would be looked up beyond the
    // table of visits.
    if (!grid.frame().contains(connection.start.cell) || !grid.frame().contains(connection.target.cell))
        return std::nullopt;
    return CostSearch{grid, connection, costs, diagonals}.route(time_limit);
}

} // namespace tessel::grid_router
