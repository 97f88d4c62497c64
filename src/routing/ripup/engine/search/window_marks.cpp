#include "routing/ripup/engine/search/window_marks.h"

#include <cstdlib>

namespace tessel::ripup {
namespace {

/// A horizontal, vertical or 45-degree segment in cells, running rightwards or straight up.
struct CellSegment {
    Point first;
    Point step;
    int length = 0;
    int layer = 0;

    Point cell(int along) const { return first + scaled(step, along); }
    bool is_diagonal() const { return step.x != 0 && step.y != 0; }
};

std::optional<CellSegment> in_cells(const RoutingGrid& grid, Point from, Point to, int layer)
{
    const std::optional<Point> first = grid.index_of(std::min(from, to));
    const std::optional<Point> last = grid.index_of(std::max(from, to));
    if (!first || !last || !is_octilinear(from, to))
        return std::nullopt;
    const Point apart = span(*first, *last);
    return CellSegment{*first, from == to ? Point{1, 0} : heading(*first, *last), std::max(apart.x, apart.y),
                       layer};
}

/// The directions whose angle to `step` is 45 degrees, or else 90.
DirectionSet directions_at(Point step, bool right_angle)
{
    DirectionSet directions = 0;
    for (int direction = 0; direction < direction_count; ++direction) {
        const Point other = direction_steps[direction];
        const int agreement = step.x * other.x + step.y * other.y;
        if (right_angle ? agreement == 0 : agreement > 0 && other != step)
            directions |= set_of(direction);
    }
    return directions;
}

class WindowMarker {
public:
    WindowMarker(CellMap& map, const SearchFrame& frame) : map_(map), frame_(frame) {}

    void lay_gravity(const CellSegment& segment, int gravity_distance)
    {
        if (segment.step == Point{0, 1} && 2 * gravity_distance + 1 <= row_cells) {
            lay_gravity_by_rows(segment, gravity_distance);
            return;
        }
        if (segment.step == Point{1, 0}) {
            lay_gravity_along_rows(segment, gravity_distance);
            return;
        }
        const Point across{-segment.step.y, segment.step.x};
        for (int distance = 0; distance <= gravity_distance; ++distance) {
            const int overhang = segment.is_diagonal() ? 0 : distance;
            const auto lay_line = [&](int side) {
                // Only the stretch of the line within the window's cells is looked at.
                const Point base = segment.first + scaled(across, side);
                int from = -overhang;
                int to = segment.length + overhang;
                clip_along(base.x, segment.step.x, frame_.cells().low.x, frame_.cells().high.x, from, to);
                clip_along(base.y, segment.step.y, frame_.cells().low.y, frame_.cells().high.y, from, to);
                if (from <= to)
                    map_.raise_gravity_along({base + scaled(segment.step, from), segment.layer}, segment.step,
                                             to - from + 1, gravity_distance + 1 - distance);
            };
            // Gravity only ever rises, so the line itself is marked once.
            lay_line(distance);
            if (distance > 0)
                lay_line(-distance);
        }
    }

    void close_own_edges(const CellSegment& segment)
    {
        const DirectionSet forwards = directions_at(segment.step, false);
        const DirectionSet backwards = directions_at(-segment.step, false);
        for (int along = 1; along < segment.length; ++along)
            close(segment.cell(along), segment.layer, forwards | backwards);
        close_end(segment, segment.first, forwards);
        close_end(segment, segment.cell(segment.length), backwards);
    }

private:
    /// As many cells of a row as are raised at once.
    static constexpr int row_cells = 8;

    /// The gravity of an upright segment, a row at a time across the lines on either side of it. The cells
    /// rise no higher than a few levels, so the order in which they are raised makes no difference.
    void lay_gravity_by_rows(const CellSegment& segment, int gravity_distance)
    {
        const Box& window = frame_.cells();
        const Point& first = segment.first;
        const int x_low = std::max(first.x - gravity_distance, window.low.x);
        const int x_high = std::min(first.x + gravity_distance, window.high.x);
        const int y_low = std::max(first.y - gravity_distance, window.low.y);
        const int y_high = std::min(first.y + segment.length + gravity_distance, window.high.y);
        if (x_low > x_high || y_low > y_high)
            return;
        // The line at each distance runs on that far beyond the segment's ends, so a row that far beyond
        // meets only the lines at least as far away.
        std::array<std::array<int16_t, row_cells>, row_cells> levels{};
        for (int beyond = 0; beyond <= gravity_distance; ++beyond)
            for (int x = x_low; x <= x_high; ++x)
                if (const int distance = std::abs(x - first.x); distance >= beyond)
                    levels[beyond][x - x_low] = static_cast<int16_t>(gravity_distance + 1 - distance);
        for (int y = y_low; y <= y_high; ++y) {
            const int along = y - first.y;
            const int beyond = std::max({0, -along, along - segment.length});
            map_.raise_gravity_of_eight({{x_low, y}, segment.layer}, levels[beyond]);
        }
    }

    /// The gravity of a horizontal segment, whose lines are stretches of the rows above and below it.
    void lay_gravity_along_rows(const CellSegment& segment, int gravity_distance)
    {
        const Box& window = frame_.cells();
        const Point& first = segment.first;
        for (int distance = 0; distance <= gravity_distance; ++distance) {
            const int from = std::max(first.x - distance, window.low.x);
            const int to = std::min(first.x + segment.length + distance, window.high.x);
            if (from > to)
                continue;
            const auto lay_row = [&](int y) {
                if (y >= window.low.y && y <= window.high.y)
                    map_.raise_gravity_along({{from, y}, segment.layer}, {1, 0}, to - from + 1,
                                             gravity_distance + 1 - distance);
            };
            lay_row(first.y + distance);
            if (distance > 0)
                lay_row(first.y - distance);
        }
    }

    /// Narrows [from, to] to the steps at which `base + step * along` lies within [low, high].
    static void clip_along(int32_t base, int32_t step, int32_t low, int32_t high, int& from, int& to)
    {
        if (step == 0) {
            if (base < low || base > high)
                to = from - 1;
        } else if (step > 0) {
            from = std::max(from, low - base);
            to = std::min(to, high - base);
        } else {
            from = std::max(from, base - high);
            to = std::min(to, base - low);
        }
    }

    Cell* cell_at(Point index, int layer)
    {
        return frame_.cells().contains(index) ? &map_[{index, layer}] : nullptr;
    }

    void close(Point index, int layer, DirectionSet edges)
    {
        if (Cell* cell = cell_at(index, layer))
            cell->close_edges(edges);
    }

    void close_end(const CellSegment& segment, Point end, DirectionSet edges)
    {
        if (segment.is_diagonal() && end != frame_.start().site.index && end != frame_.target().site.index)
            edges |= directions_at(segment.step, true);
        close(end, segment.layer, edges);
    }

    CellMap& map_;
    const SearchFrame& frame_;
};

} // namespace

void cr_mark_window(CellMap& map, const SrBoard& board, const SearchFrame& frame, const PassCosts& costs,
                    const SearchRequest& request)
{
    WindowMarker marker{map, frame};
    const bool gravity = request.capacity == 0 && costs.gravity_distance > 0 && costs.gravity_strength > 0;
    const auto mark_track = [&](const SrTrack& track, bool own) {
        for (size_t i = 1; i < track.points.size(); ++i) {
            if (!Box::spanning(track.points[i - 1], track.points[i]).overlaps(frame.window()))
                continue;
            const auto segment = in_cells(map.grid(), track.points[i - 1], track.points[i], track.layer);
            if (segment && gravity)
                marker.lay_gravity(*segment, costs.gravity_distance);
            if (segment && own)
                marker.close_own_edges(*segment);
        }
    };

    for (const SrRoute& route : board.routes()) {
        const bool own = route.net == request.pins.net;
        if (!(own || gravity) || !route.box || !route.box->overlaps(frame.window()))
            continue;
        for (const SrTrack& track : route.tracks)
            if (track.layer >= 0 && track.layer < map.layers())
                mark_track(track, own);
    }
}

} // namespace tessel::ripup
