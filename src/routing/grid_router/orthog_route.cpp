/*
 * Looks for a path of up to three legs, taking the simplest form that works: a direct leg, then
 * one via near a corner of the rectangle between the terminals, then two vias on lines through or
 * around that rectangle. The legs themselves come from ar_segment_route(), and the search only
 * chooses where the vias go and compares the summed costs. The time limit is first consulted
 * before the paths with two vias, and once it has passed no such path is returned.
 */
#include "routing/grid_router/strategies.h"

#include <climits>

namespace tessel::grid_router {
namespace {

// Also taken as the least that any leg can cost, which the early exits below rely on.
constexpr int straight_cost = 1;
constexpr int least_span_for_quarters = 5;
constexpr std::array outer_line_offsets{2, 5, 8};
constexpr int outer_line_inset = 2;

/// Near which cells the two vias of a three-legged path are looked for.
struct ViaLine {
    Cell first;
    Cell second;
};

struct CostedPath {
    std::optional<Path> path{};
    int cost = INT_MAX;
};

class CornerSearch {
public:
    CornerSearch(const RoutingGrid& grid, const Connection& connection, IntervalTimer& time_limit)
        : grid_(grid), ends_(connection), start_(connection.start.cell), target_(connection.target.cell),
          time_limit_(time_limit)
    {
    }

    std::optional<Path> route()
    {
        if (const auto direct = leg(ends_.start, ends_.target))
            return Path{direct->leg};
        if (auto path = with_one_via())
            return path;
        if (auto path = with_two_vias(middle_lines()))
            return path;
        return with_two_vias(outer_lines());
    }

private:
    std::optional<CostedLeg> leg(const Terminal& from, const Terminal& to) const
    {
        return ar_segment_route(grid_, {from, to});
    }

    // Remembers the first time that the timer was due, so that later calls stay true whatever the
    // timer says by then. This also ends the outer lines at once if the time ran out on the middle
    // ones.
    bool out_of_time() { return out_of_time_ = out_of_time_ || time_limit_.due(); }

    // The centre comes first, and since only a strictly lower cost replaces a path, it wins among
    // equals. At most nine cells are returned, or none if no via is allowed there.
    std::vector<Terminal> vias_around(Cell centre) const
    {
        std::vector<Terminal> vias;
        for (const int row : {0, -1, 1}) {
            for (const int column : {0, -1, 1}) {
                if (const Cell cell = centre + Cell{column, row}; grid_.allows_via(cell))
                    vias.push_back({cell});
            }
        }
        return vias;
    }

    std::optional<Path> with_one_via() const
    {
        CostedPath best;
        for (const Cell corner : {Cell{start_.x, target_.y}, Cell{target_.x, start_.y}}) {
            for (const Terminal& via : vias_around(corner)) {
                // The second leg adds at least `straight_cost`, so a first leg this dear can't
                // lead to anything better. `best.cost` starts at INT_MAX, from which the
                // subtraction can't overflow.
                const auto first = leg(ends_.start, via);
                if (!first || first->cost >= best.cost - straight_cost)
                    continue;
                if (const auto last = leg(via, ends_.target); last && first->cost + last->cost < best.cost)
                    best = {Path{first->leg, last->leg}, first->cost + last->cost};
            }
        }
        return best.path;
    }

    ViaLine column_line(int column) const { return {{column, start_.y}, {column, target_.y}}; }
    ViaLine row_line(int row) const { return {{start_.x, row}, {target_.x, row}}; }

    std::vector<ViaLine> middle_lines() const
    {
        // From column 10 to column 18 the span is 8 and its quarter 2, so columns 14, 12 and 16
        // are tried. The middle lines come first, and with_two_vias() treats the first of all
        // differently.
        const Cell middle = Box::spanning(start_, target_).centre();
        const Cell span = target_ - start_;
        const Cell quarter{span.x / 4, span.y / 4};
        std::vector lines{column_line(middle.x), row_line(middle.y)};
        if (span.x >= least_span_for_quarters)
            lines.insert(lines.end(), {column_line(middle.x - quarter.x), column_line(middle.x + quarter.x)});
        if (span.y >= least_span_for_quarters)
            lines.insert(lines.end(), {row_line(middle.y - quarter.y), row_line(middle.y + quarter.y)});
        return lines;
    }

    std::vector<ViaLine> outer_lines() const
    {
        std::vector<ViaLine> lines;
        for (const int offset : outer_line_offsets) {
            const Box around = Box::spanning(start_, target_).grown(offset);
            for (const int column : {around.low.x, around.high.x}) {
                // Lines too near the frame's edge are dropped: with 100 columns, only columns 1 to
                // 97 are kept.
                if (column > 0 && column < grid_.frame().columns - outer_line_inset)
                    lines.push_back(column_line(column));
            }
            for (const int row : {around.low.y, around.high.y}) {
                if (row > 0 && row < grid_.frame().rows - outer_line_inset)
                    lines.push_back(row_line(row));
            }
        }
        return lines;
    }

    /// A crooked path on the first line serves only when no other line has any.
    std::optional<Path> with_two_vias(const std::vector<ViaLine>& lines)
    {
        if (out_of_time())
            return std::nullopt;
        std::optional<Path> kept;
        for (const ViaLine& line : lines) {
            const CostedPath found = along(line);
            // The line may have been searched only in part, so its result is dropped, together
            // with any path kept from the first line.
            if (out_of_time_)
                return std::nullopt;
            if (!found.path)
                continue;
            kept = found.path;
            // The address tells whether this is the first line, so the loop must go on taking the
            // lines by reference. A path of three straight legs can't be beaten and ends the
            // search on the first line too.
            if (found.cost == 3 * straight_cost || &line != &lines.front())
                break;
        }
        return kept;
    }

    CostedPath along(const ViaLine& line)
    {
        CostedPath best;
        for (const Terminal& via : vias_around(line.first)) {
            // Two more legs are still to come, hence twice `straight_cost`. If the best path costs
            // 6, a first leg of 4 or more is passed over.
            if (const auto first = leg(ends_.start, via);
                first && first->cost < best.cost - 2 * straight_cost)
                improve(best, *first, via, line.second);
            if (best.cost == 3 * straight_cost || out_of_time())
                break;
        }
        return best;
    }

    // Completes the path from a given first via and replaces `best` only when the sum of all three
    // legs is strictly lower.
    void improve(CostedPath& best, const CostedLeg& first, const Terminal& first_via,
                 Cell second_corner) const
    {
        for (const Terminal& via : vias_around(second_corner)) {
            const auto middle = leg(first_via, via);
            if (!middle || first.cost + middle->cost >= best.cost - straight_cost)
                continue;
            const auto last = leg(via, ends_.target);
            if (last && first.cost + middle->cost + last->cost < best.cost)
                best = {Path{first.leg, middle->leg, last->leg}, first.cost + middle->cost + last->cost};
        }
    }

    const RoutingGrid& grid_;
    // Held by reference, so the connection must outlive the search.
    const Connection& ends_;
    Cell start_;
    Cell target_;
    IntervalTimer& time_limit_;
    bool out_of_time_ = false;
};

} // namespace

std::optional<Path> ar_orthog_route(const RoutingGrid& grid, const Connection& connection,
                                    IntervalTimer& time_limit)
{
    return CornerSearch{grid, connection, time_limit}.route();
}

} // namespace tessel::grid_router
