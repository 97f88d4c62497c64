/*
 * Chooses the grid offset that the most pins share, and works out how grid points near a
 * connection's off-grid ends are shifted onto them. The constructor turns each end's remainder
 * into at most one strip per axis, with the start's strips first, and that order decides which
 * shift wins where strips overlap. Indexing then splits each strip's test into a column part and a
 * row part, so that a look-up by cell gives the same result as testing the strips directly.
 * Without indexing, look-ups fall back to the direct test.
 */
#include "routing/ripup/engine/search/routing_grid.h"

#include "routing/ripup/engine/allocation.h"

#include <algorithm>

namespace tessel::ripup {
namespace {

constexpr int32_t coarsest_aligned_pitch = 200;
constexpr int32_t usual_reach = 400;

} // namespace

RoutingGrid grid_alignment(std::span<const SrPartpin> pins, int32_t pitch)
{
    // The table below has pitch x pitch counters, 40,000 at pitch 200; coarser grids keep offset
    // zero instead.
    if (pitch > coarsest_aligned_pitch)
        return {pitch, {}};

    std::vector<int> counts;
    sr_resize(counts, static_cast<size_t>(pitch) * pitch, Checkpoint::alignment_table);
    for (const SrPartpin& pin : pins)
        ++counts[grid_remainder(pin.at.y, pitch) * pitch + grid_remainder(pin.at.x, pitch)];
    // The first maximum wins, so a tie goes to the lower y remainder, then the lower x, and no
    // pins give offset zero. At pitch 25, entry 255 means x remainder 5 and y remainder 10.
    const auto best = static_cast<int32_t>(std::ranges::max_element(counts) - counts.begin());
    return {pitch, {best % pitch, best / pitch}};
}

EndAdjustment::EndAdjustment(const RoutingGrid& grid, Point start, Point target) : pitch_(grid.pitch)
{
    struct End {
        Point grid_point;
        Point remainder;
    };
    const auto end_at = [&](Point p) {
        const Point grid_point = grid.point_at(grid.grid_end_cell(p));
        return End{grid_point, p - grid_point};
    };
    const std::array<End, 2> ends{end_at(start), end_at(target)};

    // Ends on one grid line share it half and half.
    const Point apart = span(ends[0].grid_point, ends[1].grid_point);
    // Here x and y name the axis of the shift, not of the reach: `reach.x` runs up and down the
    // vertical lines that are shifted across x. Ends 300 apart on one vertical line get 150 each.
    const Point reach{apart.x == 0 ? apart.y / 2 : usual_reach, apart.y == 0 ? apart.x / 2 : usual_reach};

    const auto add = [&](Strips& strips, Point centre, Point margin, int32_t line, int32_t shift) {
        const Box around{centre - margin, centre + margin};
        strips.strips[strips.count++] = {around, line, shift};
        // A negative width marks the box as still empty. The joint box may also take in points
        // that no strip holds; these stay unshifted.
        reached_ = reached_.width() < 0 ? around : reached_.including(around);
    };
    for (const End& end : ends) {
        if (end.remainder.x != 0)
            add(across_x_, end.grid_point, {pitch_, reach.x}, end.grid_point.x, end.remainder.x);
        if (end.remainder.y != 0)
            add(across_y_, end.grid_point, {reach.y, pitch_}, end.grid_point.y, end.remainder.y);
    }
}

void EndAdjustment::index_cells(const RoutingGrid& grid, const Box& cells)
{
    columns_.clear();
    rows_.clear();
    reached_cells_ = {{0, 0}, {-1, -1}};
    reached_blocks_ = reached_cells_;
    if (reached_.width() < 0)
        return;
    reached_cells_ = {grid.index_above(reached_.low), grid.index_below(reached_.high)};
    // An empty box must not be grown: {0, 0} to {-1, -1} would become {-1, -1} to {0, 0} and hold
    // cells.
    if (reached_cells_.width() >= 0 && reached_cells_.height() >= 0)
        reached_blocks_ = reached_cells_.grown(1);
    if (cells.width() < 0 || cells.height() < 0)
        return;
    indexed_ = cells;
    const auto on_lines = [&](int32_t along, const Strip& strip) {
        const int32_t off_line = std::abs(along - strip.line);
        return off_line == 0 || off_line == pitch_;
    };
    // The same tests as `shifted` makes, split into those of a column and those of a row.
    const auto holding = [&](int32_t along, bool column) {
        unsigned bits = 0;
        for (int i = 0; i < across_x_.count; ++i) {
            const Strip& strip = across_x_.strips[i];
            const bool within = column ? strip.around.low.x <= along && along <= strip.around.high.x
                                       : strip.around.low.y <= along && along <= strip.around.high.y;
            if (within && (!column || on_lines(along, strip)))
                bits |= 1U << i;
        }
        for (int i = 0; i < across_y_.count; ++i) {
            const Strip& strip = across_y_.strips[i];
            const bool within = column ? strip.around.low.x <= along && along <= strip.around.high.x
                                       : strip.around.low.y <= along && along <= strip.around.high.y;
            if (within && (column || on_lines(along, strip)))
                bits |= 4U << i;
        }
        return static_cast<uint8_t>(bits);
    };
    for (int x = cells.low.x; x <= cells.high.x; ++x)
        columns_.push_back(holding(grid.point_at({x, cells.low.y}).x, true));
    for (int y = cells.low.y; y <= cells.high.y; ++y)
        rows_.push_back(holding(grid.point_at({cells.low.x, y}).y, false));

    // Entry 3 stands for both strips holding the point, where the first one wins, as in `shifted`.
    const auto first_shifts = [](const Strips& across) {
        const int32_t first = across.count > 0 ? across.strips[0].shift : 0;
        const int32_t second = across.count > 1 ? across.strips[1].shift : 0;
        return std::array<int32_t, 4>{0, first, second, first};
    };
    first_shift_x_ = first_shifts(across_x_);
    first_shift_y_ = first_shifts(across_y_);
}

Point EndAdjustment::shifted(Point p) const
{
    // The first end whose lines and reach hold the point shifts it.
    const auto shift_at = [&](const Strips& across, int32_t along) {
        for (int i = 0; i < across.count; ++i) {
            const Strip& strip = across.strips[i];
            const int32_t off_line = std::abs(along - strip.line);
            if (strip.around.contains(p) && (off_line == 0 || off_line == pitch_))
                return strip.shift;
        }
        return 0;
    };
    // Both axes are tested against the unshifted point, so one shift can't push it out of the
    // other's strip, and the two may come from different ends.
    return p + Point{shift_at(across_x_, p.x), shift_at(across_y_, p.y)};
}

} // namespace tessel::ripup
