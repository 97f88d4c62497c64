/*
 * Looks for a track on one layer that keeps to a few rows along the connection. The rows are cut
 * into clear runs, a breadth-first search goes from the start's run to the target's, and a walk
 * back from the target settles where each jog goes. The walk back relies on the search having left
 * the target's node last. It is also the one place that writes to the caller's jog memory, so a
 * failed attempt adds nothing there.
 */
#include "routing/ripup/engine/steps/jog_pattern.h"

#include "routing/ripup/engine/allocation.h"
#include "routing/ripup/engine/lengths.h"

namespace tessel::ripup {
namespace {

/// A connection that needs more is no simple pattern.
constexpr size_t most_runs = 50;
constexpr size_t most_nodes = 50;
constexpr int fewest_pitches_for_jogs = 3;
constexpr int bus_neighbour_pitches = 3;

/// Works in a frame in which the connection runs rightwards: x is along it, y is the row.
class JogPattern {
public:
    JogPattern(const SrBoard& board, const PinPair& pins, int layer, int32_t pitch,
               std::vector<JogRecord>& memory)
        : board_(board), own_(board.own_copper(pins)), width_(board.net(pins.net).width), layer_(layer),
          pitch_(pitch), memory_(memory)
    {
        const Point a = board.first_pin(pins).at;
        const Point b = board.second_pin(pins).at;
        vertical_ = span(a, b).x < span(a, b).y;
        // The ends are put in order because the row scan and the search step only towards larger
        // x. The track may thus begin at either pin.
        start_ = std::min(turned(a), turned(b));
        target_ = std::max(turned(a), turned(b));
    }

    std::optional<SrTrack> find()
    {
        if (start_.y == target_.y && is_clear(start_, target_))
            return track_through({start_, target_});
        // With a pitch of 50, ends less than 150 apart along x get no jogs.
        if (target_.x - start_.x < fewest_pitches_for_jogs * pitch_)
            return std::nullopt;
        const std::optional<size_t> target_run = collect_runs();
        if (!target_run || !search(*target_run))
            return std::nullopt;
        return track_through(trace_back());
    }

private:
    /// A free stretch of a row.
    struct Run {
        int32_t first = 0;
        int32_t last = 0;
        int32_t row = 0;
        bool visited = false;
    };

    /// A way into a run, by a jog from the run of the parent node.
    struct Node {
        size_t run = 0;
        size_t parent = 0;
        int32_t entry = 0;
    };

    Point turned(Point p) const { return vertical_ ? transposed(p) : p; }

    bool is_clear(Point from, Point to) const
    {
        return !board_.mapper.mapper_find_line(layer_, turned(from), turned(to), width_, own_);
    }

    SrTrack track_through(std::vector<Point> points) const
    {
        for (Point& point : points)
            point = turned(point);
        return {layer_, width_, std::move(points)};
    }

    void add_runs(int32_t row)
    {
        if (is_clear({start_.x, row}, {target_.x, row})) {
            runs_.push_back({start_.x, target_.x, row});
            return;
        }
        // The last step is cut short at the target, so a run can end exactly there when the length
        // is no multiple of the pitch.
        const auto step_from = [&](int32_t x) { return std::min(x + pitch_, target_.x); };
        const auto step_is_clear = [&](int32_t x) { return is_clear({x, row}, {step_from(x), row}); };
        bool after_run = false;
        for (int32_t x = start_.x; x < target_.x && runs_.size() < most_runs; x = step_from(x)) {
            // Right after a run, one clear point is enough to start the next, which may then have
            // no length. If, with a pitch of 100, only the step from 300 to 400 is blocked, one
            // run ends at 300 and the next begins at 400.
            after_run = (after_run && is_clear({x, row}, {x, row})) || step_is_clear(x);
            if (!after_run)
                continue;
            const int32_t first = x;
            while (x < target_.x && step_is_clear(x))
                x = step_from(x);
            runs_.push_back({first, x, row});
        }
    }

    /// Fills the table with the runs of every row that may be used, and returns the one that ends on the
    /// target.
    std::optional<size_t> collect_runs()
    {
        add_runs(start_.y);
        if (runs_.empty() || runs_.front().first != start_.x)
            return std::nullopt;
        if (target_.y != start_.y)
            add_runs(target_.y);
        const size_t target_run = runs_.size() - 1;
        // The row is compared too: if the target's row gave no run, the last one belongs to the
        // start's row.
        if (Point{runs_.back().last, runs_.back().row} != target_)
            return std::nullopt;

        // A jog rises by a pitch at most. Ends in one row get a detour row on each side; ends
        // further apart than a pitch get one halfway, so rows 0 and 150 with a pitch of 100 are
        // joined by way of row 75.
        if (target_.y == start_.y) {
            add_runs(start_.y - pitch_);
            add_runs(start_.y + pitch_);
        } else if (span(start_, target_).y > pitch_) {
            add_runs((start_.y + target_.y) / 2);
        }
        // A full table may lack some runs, so it counts as a failure.
        return runs_.size() < most_runs ? std::optional{target_run} : std::nullopt;
    }

    /// Every jog costs the same, so the nodes come up cheapest first in the order in which they are made.
    bool search(size_t target_run)
    {
        nodes_.push_back({0, 0, start_.x});
        for (size_t node = 0; node < nodes_.size(); ++node) {
            for (size_t run = 0; run < runs_.size(); ++run) {
                const std::optional<int32_t> landing = first_landing(nodes_[node], runs_[run]);
                if (!landing)
                    continue;
                if (nodes_.size() == most_nodes)
                    return false;
                nodes_.push_back({run, node, *landing});
                // Returning at once keeps the target's node last, where trace_back() picks it up.
                if (run == target_run)
                    return true;
            }
            // Marked only now, so that a run can collect nodes with different entries from several
            // parents before it is closed.
            runs_[nodes_[node].run].visited = true;
        }
        return false;
    }

    std::optional<int32_t> first_landing(const Node& node, const Run& to) const
    {
        const Run& from = runs_[node.run];
        const int32_t rise = std::abs(from.row - to.row);
        if (to.visited || rise == 0 || rise > pitch_)
            return std::nullopt;
        // A jog goes as far along as it rises. With a rise of 100 and a run that begins at 300,
        // take-offs are tried from 200 on, or from the entry if that is later.
        for (int32_t x = std::max(node.entry, to.first - rise); x <= from.last && x + rise <= to.last;
             x += pitch_)
            if (is_clear({x, from.row}, {x + rise, to.row}))
                return x + rise;
        return std::nullopt;
    }

    std::vector<Point> trace_back()
    {
        std::vector<Point> points{target_};
        // Goes from the target to the start. points.back() is where the track leaves this run, so
        // the jog into the run must land no later than that.
        for (size_t index = nodes_.size() - 1; index != 0; index = nodes_[index].parent) {
            const Node& node = nodes_[index];
            const int32_t row = runs_[node.run].row;
            const int32_t parent_row = runs_[nodes_[node.parent].run].row;
            const int32_t landing = choose_landing(node, points.back().x);
            sr_append(memory_, Checkpoint::jog_memory, JogRecord{landing, row, layer_});
            if (landing != points.back().x)
                points.push_back({landing, row});
            points.push_back({landing - std::abs(row - parent_row), parent_row});
        }
        if (points.back().x != start_.x)
            points.push_back(start_);
        return points;
    }

    /// Of the last stretch before `latest` in which the node's jog can land: where a neighbour jogs, or else
    /// the middle.
    int32_t choose_landing(const Node& node, int32_t latest) const
    {
        int32_t last = latest;
        // Ends at the entry at the latest, where the search found the jog clear.
        while (last > node.entry && !can_land(node, last))
            last = std::max(last - pitch_, node.entry);
        int count = 1;
        while (can_land(node, last - count * pitch_))
            ++count;

        // If landings are possible at 900, 800, 700, 600 and 500, count is 5 and the middle is 900
        // - 2 * 100 = 700.
        int32_t landing = last - count / 2 * pitch_;
        int32_t nearest = bus_neighbour_pitches * pitch_;
        for (const JogRecord& jog : memory_) {
            const int32_t rows_apart = std::abs(jog.row - runs_[node.run].row);
            const bool in_stretch = jog.along >= last - (count - 1) * pitch_ && jog.along <= last;
            // A remembered place need not lie on the steps counted above, so the jog there is
            // checked afresh. Of equally near neighbours, the first in the memory wins.
            if (jog.layer == layer_ && in_stretch && rows_apart < nearest && can_land(node, jog.along)) {
                landing = jog.along;
                nearest = rows_apart;
            }
        }
        return landing;
    }

    bool can_land(const Node& node, int32_t x) const
    {
        const Node& parent = nodes_[node.parent];
        const Run& from = runs_[parent.run];
        const int32_t row = runs_[node.run].row;
        const int32_t take_off = x - std::abs(row - from.row);
        // The take-off has to lie on the part of the parent's run that the track can reach: not
        // before its entry, nor past the run's end.
        return x >= node.entry && take_off >= parent.entry && take_off <= from.last &&
               is_clear({take_off, from.row}, {x, row});
    }

    const SrBoard& board_;
    OwnCopper own_;
    int32_t width_;
    int layer_;
    int32_t pitch_;
    std::vector<JogRecord>& memory_;
    bool vertical_ = false;
    Point start_;
    Point target_;
    std::vector<Run> runs_;
    std::vector<Node> nodes_;
};

} // namespace

std::optional<SrTrack> find_jog_pattern(const SrBoard& board, const PinPair& pins, int layer, int32_t pitch,
                                        std::vector<JogRecord>& memory)
{
    return JogPattern{board, pins, layer, pitch, memory}.find();
}

} // namespace tessel::ripup
