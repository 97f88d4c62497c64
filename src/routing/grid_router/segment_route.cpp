#include "routing/grid_router/strategies.h"

#include <algorithm>
#include <cstdlib>

namespace tessel::grid_router {
namespace {

constexpr int max_runs = 50;
/// A connection is nearly straight when its ends are at most this many rows, and more columns, apart.
constexpr int widest_offset = 2;
constexpr int near_row_cost = 10000;
constexpr int far_row_cost = 20000;
constexpr int no_parent = -1;

bool is_nearly_straight(Cell start, Cell target)
{
    const Box span = Box::spanning(start, target);
    return std::max(span.width(), span.height()) > widest_offset &&
           std::min(span.width(), span.height()) <= widest_offset;
}

/// Free cells next to each other in one row.
struct Run {
    int row;
    int first;
    int last;
    bool expanded = false;
};

struct Node {
    int run;
    int parent;
    int entry; ///< The column at which the run is entered.
    int cost;
    bool closed = false;
};

/// Works from left to right in the cells of a `Lengthwise` view.
class RunSearch {
public:
    RunSearch(const RoutingGrid& grid, const Lengthwise& view, Cell start, Cell target)
        : grid_(grid), view_(view), start_(start), target_(target)
    {
    }

    /// The leg runs from right to left.
    std::optional<CostedLeg> route()
    {
        if (!is_free(start_) || !is_free(target_))
            return std::nullopt;
        if (start_.y != target_.y && !is_nearly_straight(start_, target_))
            return std::nullopt;
        scan(start_.y);
        if (start_.y == target_.y && runs_.size() == 1)
            return CostedLeg{view_.leg({target_, start_}), 1};
        if (!is_nearly_straight(start_, target_))
            return std::nullopt;
        scan_other_rows();
        if (std::ssize(runs_) > max_runs)
            return std::nullopt;

        nodes_.push_back({.run = 0, .parent = no_parent, .entry = start_.x, .cost = 0});
        for (int rounds = 1; const auto node = cheapest_open_node(); ++rounds) {
            if (expand(*node))
                return CostedLeg{view_.leg(trace_back()), rounds + 1};
        }
        return std::nullopt;
    }

private:
    bool is_free(Cell cell) const { return grid_.is_free(view_.side(), view_.turned(cell)); }

    void scan(int row)
    {
        for (int column = start_.x; column <= target_.x; ++column) {
            if (!is_free({column, row}))
                continue;
            if (!runs_.empty() && runs_.back().row == row && runs_.back().last == column - 1)
                runs_.back().last = column;
            else
                runs_.push_back({row, column, column});
        }
        if (row == target_.y)
            goal_ = static_cast<int>(runs_.size()) - 1;
    }

    void scan_other_rows()
    {
        if (start_.y == target_.y) {
            scan(start_.y + 1);
            scan(start_.y - 1);
        }
        for (int row = start_.y; row != target_.y;) {
            row += target_.y > row ? 1 : -1;
            scan(row);
        }
    }

    /// Whether a diagonal leads from `column` of one run to the next column of the other.
    bool steps_at(int column, const Run& from, const Run& to) const
    {
        return column <= from.last && column + 1 >= to.first && column + 1 <= to.last &&
               grid_.allows_diagonal(view_.side(), view_.turned({column, from.row}),
                                     view_.turned({column + 1, to.row}));
    }

    /// The first column at which `to` can be entered.
    std::optional<int> entry_into(const Run& to, const Run& from, int from_entry) const
    {
        if (std::abs(to.row - from.row) != 1)
            return std::nullopt;
        for (int column = std::max(from_entry, to.first - 1); column <= from.last && column < to.last;
             ++column) {
            if (steps_at(column, from, to))
                return column + 1;
        }
        return std::nullopt;
    }

    /// Runs that lead to the goal come first, then the longest of those near its row.
    int cost_of(const Run& run, int entry) const
    {
        if (entry_into(runs_[goal_], run, entry))
            return 0;
        return run.first - run.last + (std::abs(run.row - target_.y) <= 1 ? near_row_cost : far_row_cost);
    }

    std::optional<int> cheapest_open_node() const
    {
        std::optional<int> best;
        for (int index = 0; index < std::ssize(nodes_); ++index) {
            if (!nodes_[index].closed && (!best || nodes_[index].cost < nodes_[*best].cost))
                best = index;
        }
        return best;
    }

    /// True when the goal has been opened; it is then the last node.
    bool expand(int index)
    {
        nodes_[index].closed = true;
        const Node node = nodes_[index];
        runs_[node.run].expanded = true;
        for (int run = 0; run < std::ssize(runs_); ++run) {
            const auto entry =
                runs_[run].expanded ? std::nullopt : entry_into(runs_[run], runs_[node.run], node.entry);
            if (!entry)
                continue;
            nodes_.push_back({run, index, *entry, cost_of(runs_[run], *entry)});
            if (run == goal_)
                return true;
        }
        return false;
    }

    /// The middle of the last stretch of possible steps into the node's run that lies before `column`.
    int step_column(const Node& node, int column) const
    {
        const Node& parent = nodes_[node.parent];
        const auto possible = [&](int at) {
            return at >= parent.entry && steps_at(at, runs_[parent.run], runs_[node.run]);
        };
        int last = column - 1;
        while (!possible(last)) // The step by which the search came is possible at the latest.
            --last;
        int first = last;
        while (possible(first - 1))
            --first;
        return (first + last) / 2;
    }

    std::vector<Cell> trace_back() const
    {
        std::vector<Cell> corners{target_};
        for (const Node* node = &nodes_.back(); node->parent != no_parent; node = &nodes_[node->parent]) {
            const int column = step_column(*node, corners.back().x);
            corners.push_back({column + 1, runs_[node->run].row});
            corners.push_back({column, runs_[nodes_[node->parent].run].row});
        }
        corners.push_back(start_);
        return corners;
    }

    const RoutingGrid& grid_;
    const Lengthwise& view_;
    Cell start_;
    Cell target_;
    std::vector<Run> runs_;
    std::vector<Node> nodes_;
    int goal_ = 0;
};

} // namespace

std::optional<CostedLeg> ar_segment_route(const RoutingGrid& grid, const Connection& connection)
{
    const Lengthwise view{connection};
    if (!view.reachable())
        return std::nullopt;
    const auto [left, right] =
        std::minmax({view.turned(connection.start.cell), view.turned(connection.target.cell)});
    auto found = RunSearch{grid, view, left, right}.route();
    if (found && found->leg.corners.front() != connection.start.cell)
        std::ranges::reverse(found->leg.corners);
    return found;
}

std::optional<Path> ar_memory_route(const RoutingGrid& grid, const Connection& connection)
{
    if (!is_nearly_straight(connection.start.cell, connection.target.cell))
        return std::nullopt;
    const auto found = ar_segment_route(grid, connection);
    return found ? std::optional{Path{found->leg}} : std::nullopt;
}

} // namespace tessel::grid_router
