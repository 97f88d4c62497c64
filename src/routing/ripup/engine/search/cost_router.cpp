// The cost search itself. Its expansion loop, with the tables that it reads, stays in this one unit so that
// the compiler sees it whole; the workers and the readying of a window are in cost_router_workers.cpp.
#include "routing/ripup/engine/search/cost_router.h"

#include "routing/ripup/engine/allocation.h"
#include "routing/ripup/engine/search/path_emission.h"

#include <bit>
#include <limits>
#include <utility>

namespace tessel::ripup {
namespace {

/// A search whose frontier needs more gives up, even though a path may exist.
constexpr int frontier_capacity = 2000;
constexpr int steps_charged_for_necking = 5;

/// By the first direction that an expansion tries and the barred ones, the turns that it takes: bit i for
/// the (i + 1)th direction from the first, where that one is not barred.
using TurnTable = std::array<std::array<uint8_t, 256>, direction_count>;

constexpr TurnTable turns_of(int count)
{
    TurnTable turns{};
    const unsigned every = (1U << count) - 1;
    for (int first = 0; first < count; ++first)
        for (unsigned barred = 0; barred < turns[first].size(); ++barred) {
            const unsigned allowed = ~barred & every;
            turns[first][barred] =
                static_cast<uint8_t>(((allowed >> first) | (allowed << (count - first))) & every);
        }
    return turns;
}

/// By the way of arriving at a cell, the moves that may not follow: none after a via or at the start.
constexpr std::array<DirectionSet, Arrival::start_code + 1> too_sharp_after_arrival = [] {
    std::array<DirectionSet, Arrival::start_code + 1> sets{};
    for (int direction = 0; direction < direction_count; ++direction)
        sets[direction] = too_sharp_after[direction];
    return sets;
}();

constexpr TurnTable every_turn = turns_of(direction_count);
constexpr TurnTable orthogonal_turns = turns_of(orthogonal_count);

} // namespace

/// One run of the search over a marked window.
class CostRouter::Search {
public:
    Search(CostRouter& router, const SearchFrame& frame, const SearchRequest& request, MoveChecker checker,
           MovesAhead* ahead)
        : board_(router.board_), costs_(router.costs_), map_(router.map_), cells_(map_.cells().data()),
          open_list_(router.open_list_), records_(ready(router.records_)),
          free_records_(ready(router.free_records_)), frame_(frame), request_(request),
          checker_(std::move(checker)), ahead_(ahead),
          direction_count_(board_.net(request.pins.net).kind == NetKind::power ? orthogonal_count
                                                                               : direction_count),
          turns_(direction_count_ == direction_count ? &every_turn : &orthogonal_turns),
          least_step_spared_(request.own_segments.empty() ? 0 : std::numeric_limits<int>::max()),
          estimating_(request.estimate)
    {
        // The buffers stay with the router: a search only forgets what the one before it left.
        open_list_.ol_init(frontier_capacity);
        for (int direction = 0; direction < direction_count; ++direction) {
            steps_[direction] = map_.step_of(static_cast<Direction>(direction));
            edge_back_[direction] = set_of(opposite(static_cast<Direction>(direction)));
        }
        for (int layer = 0; layer < map_.layers(); ++layer)
            for (const Direction direction : {south, east, north, west})
                if (costs_.wrong_way > 0 && board_.layers.is_wrong_way(layer, is_horizontal(direction)))
                    wrong_ways_[layer] |= set_of(direction);
        for (int layer = 0; layer < map_.layers(); ++layer)
            for (int other = 0, next = 0; other < map_.layers(); ++other)
                if (other != layer) {
                    other_layers_[layer][next] = static_cast<uint8_t>(other);
                    via_steps_[layer][next++] = map_.via_step(layer, other);
                }
        bar_leaving_moves();
        for (int gravity = 0; gravity < Cell::gravity_levels; ++gravity) {
            const int step_cost = plain_step_cost - gravity * costs_.gravity_strength;
            move_step_costs_[0][gravity] = step_cost;
            move_step_costs_[1][gravity] = diagonal_step_cost(step_cost);
        }
        for (int layer = 0; layer < map_.layers(); ++layer)
            for (int code = 0; code < arrival_codes; ++code)
                for (int direction = 0; direction < direction_count; ++direction)
                    turn_penalties_[layer][code][direction] =
                        direction_penalty({static_cast<uint8_t>(code)}, static_cast<Direction>(direction),
                                          (wrong_ways_[layer] >> direction) & 1);
    }

    /// The target's record. The path to it is left in the closed cells of the map.
    std::optional<CostCell> run()
    {
        // The worker leaves the search before anything of it is freed or the board changes.
        struct Handing {
            MovesAhead* ahead;
            ~Handing()
            {
                if (ahead)
                    ahead->end();
            }
        } handing{ahead_};
        if (ahead_)
            ahead_->begin({&map_, &frame_, direction_count_}, checker_, request_);
        open_start_cells();
        while (!open_list_.empty() && !exhausted_) {
            if (ahead_)
                ahead_->publish();
            const int record = open_list_.ol_pop();
            ++expansions_;
            const CostCell& cell = records_[record];
            if (ahead_) {
                ahead_->catch_up();
                // Most often the next to be expanded, unless this expansion opens a cell that costs less.
                if (!open_list_.empty())
                    ahead_->prefetch(records_[open_list_.ol_top()].opened);
            }
            cells_[cell.offset] = Cell::closed(cell.arrival, cell.necked);
            if (frame_.target().is_at(cell.site))
                return cell;
            cr_expand(cell);
            free_records_[free_count_++] = record;
        }
        return std::nullopt;
    }

    /// How many cells it has taken from the open list.
    int expansions() const { return expansions_; }

private:
    template <typename T>
    static T* ready(std::vector<T>& records)
    {
        records.resize(frontier_capacity);
        return records.data();
    }

    /// What the moves out of one cell share.
    struct Expansion {
        const CostCell& cell;
        Point point;
        /// Whether the cell and its neighbours all lie on their grid points.
        bool block_on_grid;
        /// Whether the cell lies on its grid point.
        bool on_grid;
        /// The moves that cut the steps left to the target, and so are spared the charge for going away.
        DirectionSet nearer = 0;
        /// The moves that lose ties unless they run along the connection's own copper: the diagonals, and
        /// those that go against the layer's direction when the pass charges for it.
        DirectionSet losing_ties = 0;
        /// By direction, what a move adds to the cell's penalty besides the charge for going away.
        const std::array<int64_t, direction_count>* turn_penalties = nullptr;
        /// What the mapper says of the moves, where it was worked out ahead.
        const MoveAnswers* ahead = nullptr;
    };

    /// Closes the edges by which moves would leave the window, in the cells along its sides, where every
    /// expansion finds them with the others. A move into a cell tests the edge back to where it came from,
    /// which for these lies outside the window, so no move into the window is barred.
    void bar_leaving_moves()
    {
        const Box& cells = frame_.cells();
        for (int layer = 0; layer < map_.layers(); ++layer) {
            for (int x = cells.low.x; x <= cells.high.x; ++x) {
                map_[{{x, cells.low.y}, layer}].close_edges(set_of(south, south_east, south_west));
                map_[{{x, cells.high.y}, layer}].close_edges(set_of(north, north_east, north_west));
            }
            for (int y = cells.low.y; y <= cells.high.y; ++y) {
                map_[{{cells.low.x, y}, layer}].close_edges(set_of(west, north_west, south_west));
                map_[{{cells.high.x, y}, layer}].close_edges(set_of(east, north_east, south_east));
            }
        }
    }

    void open_start_cells()
    {
        const EndPoint& start = frame_.start();
        for (int layer = 0; layer < map_.layers(); ++layer) {
            const Site site{start.site.index, layer};
            if (!start.is_at(site))
                continue;
            const size_t offset = map_.offset_of(site);
            const PathCost rest = estimate(site, step_cost_into(cells_[offset]));
            if (start.site.layer == every_layer && rest.penalty > costs_.limit)
                continue;
            if (CostCell* record = enter(rest.total(), offset, Arrival{}))
                *record = {.site = site,
                           .total = rest.total(),
                           .idle = record->idle,
                           .offset = static_cast<uint32_t>(offset),
                           .opened = record->opened};
        }
    }

    /// The order of the moves settles ties. Going straight on is tried last, and so wins them.
    void cr_expand(const CostCell& cell)
    {
        const bool block_on_grid = frame_.cr_block_on_grid(cell.site);
        const SteeredPoint point = block_on_grid ? SteeredPoint{frame_.grid_point(cell.site.index)}
                                                 : frame_.cr_cell_point(cell.site);
        DirectionSet barred = cell.idle.closed_edges() | too_sharp_after_arrival[cell.arrival.code];
        if (point.effect == SteeredPoint::Effect::moved)
            barred |= set_of(south_east, north_east, north_west, south_west);

        // The moves start with the direction after the arrival's and go round; the vias follow the fourth.
        // Bit i of `turns` stands for the (i + 1)th, and only the moves not barred are tried.
        const int count = direction_count_;
        const int first = (cell.arrival.code + 1) & (count - 1);
        const unsigned turns = (*turns_)[first][barred];
        const Expansion from{
            cell,
            point.at,
            block_on_grid,
            block_on_grid || point.at == frame_.grid_point(cell.site.index),
            nearer_moves(cell.site.index, frame_.target().site.index),
            static_cast<DirectionSet>(wrong_ways_[cell.site.layer] |
                                      set_of(south_east, north_east, north_west, south_west)),
            &turn_penalties_[cell.site.layer][cell.arrival.code],
            ahead_ ? ahead_->answers(cell.opened) : nullptr};
        const auto try_turns = [&](unsigned bits) {
            for (; bits != 0; bits &= bits - 1)
                consider_move(from, static_cast<Direction>((first + std::countr_zero(bits)) & (count - 1)));
        };
        try_turns(turns & 0xF);
        if (cell.arrival.is_move())
            try_vias(cell, point.at, block_on_grid, from.ahead);
        try_turns(turns & ~0xFU);
    }

    /// Many moves lead back to closed cells, and end here.
    [[gnu::always_inline]] void consider_move(const Expansion& from, Direction direction)
    {
        const CostCell& cell = from.cell;
        const size_t offset = cell.offset + steps_[direction];
        const Cell here = cells_[offset];
        if (!here.is_closed())
            try_move(from, direction, offset, here);
    }

    [[gnu::always_inline]] void try_move(const Expansion& from, Direction direction, size_t offset, Cell here)
    {
        const CostCell& cell = from.cell;
        const Site site{cell.site.index + direction_steps[direction], cell.site.layer};
        const CostCell* rival = here.is_open() ? &records_[here.record()] : nullptr;
        const Cell idle = rival ? rival->idle : here;
        if (idle.closed_edges() & edge_back_[direction])
            return;

        const int step_cost = step_cost_into(idle);
        // Which of the charges apply is hard to foresee, so they are looked up or masked in rather than
        // branched on.
        const int64_t away = away_charges_[(from.nearer >> direction) & 1];
        // Only orthogonal moves go the wrong way, so the charge for it adds to the turn's.
        PathCost cost{cell.cost.penalty + away + (*from.turn_penalties)[direction],
                      cell.cost.distance + move_step_costs_[is_diagonal(direction)][idle.gravity()]};

        // The check is the costly part, and unless it can lower the price a hopeless move is spared it.
        std::optional<int64_t> rest;
        if (step_cost >= least_step_spared_) {
            if (cost.penalty > costs_.limit)
                return;
            if (rival && cost.total() + *(rest = estimate(site, step_cost).total()) > rival->total)
                return;
        }
        // Where the cell's block lies on the grid, the neighbour's point is a pitch's step away.
        using enum SteeredPoint::Effect;
        const Point on_grid_to = from.point + checker_.pitch_step(direction);
        Point to = on_grid_to;
        bool on_grid = true;
        if (!from.block_on_grid) {
            const SteeredPoint steered = frame_.cr_cell_point(site);
            if (steered.effect == blocked || (steered.effect == moved && is_diagonal(direction)))
                return;
            to = steered.at;
            on_grid = from.on_grid && to == on_grid_to;
        }
        const Passage passage =
            checker_.cr_check_move(cell.site, from.point, to, on_grid, direction, from.ahead);
        if (!passage.possible)
            return;

        // Most moves cross nothing new, and their record takes the cell's list as it is.
        std::optional<CrossedRoutes> more_crossed;
        if (!passage.crossed.empty() &&
            !add_crossed_routes(more_crossed.emplace(cell.crossed), cost, passage.crossed))
            return;
        if (passage.necked)
            cost.distance += steps_charged_for_necking * step_cost;
        const bool free_of_charge = passage.along_own_copper && away == 0;
        if (free_of_charge)
            cost.penalty = cell.cost.penalty;
        const int64_t total = cost.total() + (rest ? *rest : estimate(site, step_cost).total());
        if (!improves(cost, total, rival, free_of_charge || !((from.losing_ties >> direction) & 1)))
            return;
        if (CostCell* record = enter(total, offset, {direction}))
            fill(*record, site, offset, cost, total, more_crossed ? *more_crossed : cell.crossed, {direction},
                 passage.necked);
    }

    /// `on_grid`: whether the cell lies on its grid point out of the ends' reach, on a layer that isn't
    /// steered.
    [[gnu::always_inline]] void try_vias(const CostCell& cell, Point point, bool on_grid,
                                         const MoveAnswers* ahead)
    {
        std::optional<bool> via_fits;
        // The cell's own layer was closed as it was taken from the open list.
        const std::array<uint8_t, max_routing_layers>& others = other_layers_[cell.site.layer];
        const std::array<ptrdiff_t, max_routing_layers>& steps = via_steps_[cell.site.layer];
        for (int other = 0; other < map_.layers() - 1; ++other) {
            const int layer = others[other];
            const Site site{cell.site.index, layer};
            const size_t offset = cell.offset + steps[other];
            const Cell here = cells_[offset];
            if (here.is_closed())
                continue;
            const CostCell* rival = here.is_open() ? &records_[here.record()] : nullptr;
            const PathCost cost{cell.cost.penalty + costs_.via, cell.cost.distance};
            const int64_t total =
                cost.total() + estimate(site, step_cost_into(rival ? rival->idle : here)).total();
            // Steering may put the cell elsewhere on the other layer. A via there would stand at one point
            // while the tracks of the two layers end at two, and the route would come apart.
            if (!improves(cost, total, rival, true) ||
                (!(on_grid && frame_.is_unsteered(layer)) && frame_.cr_cell_point(site).at != point))
                continue;
            if (!via_fits && ahead)
                via_fits = ahead->via_fits();
            if (!via_fits)
                via_fits = checker_.cr_check_via(cell.site.index, point);
            if (!*via_fits)
                continue;
            const Arrival arrival = Arrival::by_via_from(cell.site.layer);
            if (CostCell* record = enter(total, offset, arrival))
                fill(*record, site, offset, cost, total, cell.crossed, arrival, cell.necked);
        }
    }

    int64_t direction_penalty(Arrival arrival, Direction direction, bool wrong_way) const
    {
        if (is_diagonal(direction))
            return costs_.diagonal;
        const bool turns = arrival.is_orthogonal_move() && arrival.direction() != direction;
        return (turns ? costs_.turn : 0) + (wrong_way ? costs_.wrong_way : 0);
    }

    /// Puts the routes that the path has not crossed before in front, and charges their rip weights.
    bool add_crossed_routes(CrossedRoutes& crossed, PathCost& cost, const CrossedRoutes& by_move) const
    {
        CrossedRoutes merged;
        for (const int slot : by_move) {
            if (crossed.contains(slot))
                continue;
            if (merged.size() + crossed.size() == request_.capacity)
                return false;
            merged.append(slot);
            cost.distance += board_.route(slot).rip_weight;
        }
        for (const int slot : crossed)
            merged.append(slot);
        crossed = merged;
        return true;
    }

    /// Whether a path of this cost to a cell beats the one that it has, if any.
    bool improves(const PathCost& cost, int64_t total, const CostCell* rival, bool wins_ties) const
    {
        return cost.penalty <= costs_.limit &&
               (!rival || total < rival->total || (total == rival->total && wins_ties));
    }

    /// Opens a cell, or readies an open one for a better path: the record to fill in, which keeps what the
    /// map held before. Nothing when the frontier is full. Kept inline: every improved path comes through
    /// here, and the call cost more than the work.
    [[gnu::always_inline]] CostCell* enter(int64_t total, size_t offset, Arrival arrival)
    {
        Cell& cell = cells_[offset];
        if (cell.is_open()) {
            open_list_.ol_update(total, cell.record());
            return &records_[cell.record()];
        }
        int record = 0;
        if (free_count_ > 0) {
            record = free_records_[--free_count_];
        } else if (unused_records_ < frontier_capacity) {
            record = unused_records_++;
        } else {
            exhausted_ = true;
            return nullptr;
        }
        const Cell idle = std::exchange(cell, Cell::open(record));
        records_[record].idle = idle;
        if (ahead_)
            records_[record].opened =
                ahead_->opened(offset, idle.closed_edges() | too_sharp_after_arrival[arrival.code],
                               arrival.is_move() && map_.layers() > 1);
        open_list_.ol_push(total, record);
        return &records_[record];
    }

    /// Fills in a record that `enter` has readied, which already holds what the map held before and the
    /// cell's place in the order of opening. Field by field: a whole record would be put together on the
    /// stack and copied over, and the copy would wait for the stores that put it together.
    [[gnu::always_inline]] static void fill(CostCell& record, const Site& site, size_t offset,
                                            const PathCost& cost, int64_t total, const CrossedRoutes& crossed,
                                            Arrival arrival, bool necked)
    {
        record.site = site;
        record.offset = static_cast<uint32_t>(offset);
        record.cost = cost;
        record.total = total;
        record.crossed = crossed;
        record.arrival = arrival;
        record.necked = necked;
    }

    int step_cost_into(Cell idle) const { return plain_step_cost - idle.gravity() * costs_.gravity_strength; }

    PathCost estimate(const Site& site, int step_cost) const
    {
        if (!estimating_)
            return {};
        const Site& target = frame_.target().site;
        return costs_.cr_estimate(board_.layers, span(site.index, target.index), site.layer, target.layer,
                                  step_cost);
    }

    const SrBoard& board_;
    /// Copies and plain pointers, which no store through another pointer can make the compiler reload.
    const PassCosts costs_;
    CellMap& map_;
    Cell* const cells_;
    OpenList& open_list_;
    CostCell* const records_;
    /// The records given back by closed cells. Those never used in this search follow them.
    int* const free_records_;
    int free_count_ = 0;
    int unused_records_ = 0;
    const SearchFrame& frame_;
    const SearchRequest& request_;
    MoveChecker checker_;
    /// The worker that asks the mapper ahead of the search, if there is one.
    MovesAhead* const ahead_;
    /// Power tracks never run diagonally.
    int direction_count_;
    /// The turns of that many directions.
    const TurnTable* turns_;
    /// The least step cost of a move whose price can't fall below what it is before the check, and so may be
    /// found hopeless first. None where a move along the connection's own copper may cost less than its plain
    /// price; else any step but one that gravity makes cost less than nothing.
    int least_step_spared_;
    /// The request's, where every move finds it without going through the request.
    bool estimating_;
    std::array<ptrdiff_t, direction_count> steps_{};
    /// By the direction of a move, the edge of the cell that it enters by.
    std::array<DirectionSet, direction_count> edge_back_{};
    /// The orthogonal moves that go against each layer's direction, when the pass charges for them.
    std::array<DirectionSet, max_routing_layers> wrong_ways_{};
    /// By layer, the others in their order: the layers to which a via from it leads.
    std::array<std::array<uint8_t, max_routing_layers>, max_routing_layers> other_layers_{};
    /// And what a via to each adds to the offset.
    std::array<std::array<ptrdiff_t, max_routing_layers>, max_routing_layers> via_steps_{};
    /// Every way of arriving at a cell, and the start.
    static constexpr int arrival_codes = Arrival::start_code + 1;
    /// By the layer, the way of arriving and the direction of the move: the charge for a diagonal, or for a
    /// turn and going the wrong way. Every move asks, and which it is would be hard to foresee.
    std::array<std::array<std::array<int64_t, direction_count>, arrival_codes>, max_routing_layers>
        turn_penalties_{};
    /// The distance cost of an orthogonal step and of a diagonal one into a cell, by the cell's gravity.
    std::array<std::array<int, Cell::gravity_levels>, 2> move_step_costs_{};
    /// The charge for going away, by whether the move cuts the steps left to the target.
    const std::array<int64_t, 2> away_charges_{costs_.away, 0};
    bool exhausted_ = false;
    int expansions_ = 0;
};

/// Whether even an empty board would cost more than the limit.
bool CostRouter::is_hopeless(const SearchFrame& frame) const
{
    const Site& start = frame.start().site;
    const Site& target = frame.target().site;
    for (int layer = 0; layer < map_.layers(); ++layer) {
        const PathCost least =
            costs_.cr_estimate(board_.layers, span(start.index, target.index), layer, target.layer, 0);
        if (frame.start().is_at({start.index, layer}) && least.penalty <= costs_.limit)
            return false;
    }
    return true;
}

std::optional<SearchResult> CostRouter::cr_search(const SearchRequest& request)
{
    const SrNetPin& a = board_.first_pin(request.pins);
    const SrNetPin& b = board_.second_pin(request.pins);
    if (!map_.area().contains(a.at) || !map_.area().contains(b.at))
        return std::nullopt;
    const SearchFrame frame{map_, pin_rows_, costs_, a, b};
    if (is_hopeless(frame))
        return std::nullopt;

    start_workers();
    // The cell list and the free-cell list come before the window's cache and pin maps, so that a run that
    // runs out of memory readying those reports both lists as there.
    sr_resize(records_, frontier_capacity, Checkpoint::cell_list);
    sr_resize(free_records_, frontier_capacity, Checkpoint::free_cell_list);
    MoveChecker checker = ready_window(frame, request);
    host_.sr_cb_window(frame.window());
    std::optional<SearchResult> result;
    const bool ahead = works_ahead();
    Search search{*this, frame, request, std::move(checker), ahead ? ahead_.get() : nullptr};
    const auto began = std::chrono::steady_clock::now();
    const std::optional<CostCell> target = search.run();
    note_pace(ahead, std::chrono::steady_clock::now() - began, search.expansions());
    if (target)
        if (auto copper = cr_trace_back(board_, map_, frame, target->site, request.pins, necked_width_))
            result = {request.pins, std::move(*copper), target->crossed};
    map_.cr_clear_map(frame.cells());
    host_.sr_cb_window(frame.window());
    return result;
}

MemoryUsage CostRouter::cr_statistics() const
{
    MemoryUsage usage{"\nCost router statistics :-\n"};
    const auto add = [&](const char* block, size_t bytes) {
        usage.add(
            {bytes ? strprintf("%s  %zu bytes\n", block, bytes) : strprintf("%s  not allocated\n", block),
             bytes});
    };
    add("Cell list       ", records_.size() * sizeof(CostCell));
    add("Freecell list   ", free_records_.capacity() * sizeof(int));
    for (int layer = 0; layer < board_.layers.count; ++layer)
        add("Map             ", map_.bytes_per_layer());
    usage.text += '\n';
    return usage;
}

} // namespace tessel::ripup
