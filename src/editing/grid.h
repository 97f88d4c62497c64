// The grid as arithmetic: its pitch at a zoom level, snapping to it, and the texts that describe it.
#pragma once

#include "database/parameters.h"
#include "editing/viewport.h"

#include <string>
#include <vector>

namespace tessel {

struct GridPitch {
    int x = 100; ///< In thou, or in micrometres when metric. Always above 0.
    int y = 100;
    bool metric = false;

    bool operator==(const GridPitch&) const = default;
};

/// The pitch that a grid mode gives at a zoom level.
GridPitch grid_pitch_for(GridMode mode, const UserGrid& user, int zoom);

/// "Grid : 0.100 IN"
std::string grid_make_text(const GridPitch& pitch);

/// Clicks snap to half the pitch; the dots stand at the whole.
enum class GridStep { half, whole };

/// The nearest multiple of the step, in thou; halves go away from 0.
int32_t grid_round(int32_t thou, int pitch, bool metric, GridStep step);

/// The nearest multiple of half a metric pitch, in micrometres.
int32_t grid_round_mm(int32_t thou, int pitch);

struct Grid {
    GridPitch pitch{};
    Point origin{};
    bool snap = true;

    /// The nearest grid point, whether snapping is on or not.
    Point nearest(Point point, GridStep step) const;
    /// Where a click at `point` lands.
    Point snapped(Point point) const { return snap ? nearest(point, GridStep::half) : point; }
};

/// The read-out of where a click at `point` would land, relative to `reference`.
std::string grid_format_xy(const Grid& grid, Point point, Point reference);

/// The distance between two clicks, as Measure Distances shows it.
std::string grid_format_distance(const Grid& grid, Point distance);

/// The pixel columns and rows of the grid lines in a view, at most 250 of each.
struct GridLines {
    std::vector<int> xs;
    std::vector<int> ys;
};
/// Lines stand from the lower edges of `bounds` up to, but not on, its upper edges.
GridLines grid_line_positions(const Grid& grid, const Viewport& view, const Box& bounds);

} // namespace tessel
