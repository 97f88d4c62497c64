// The routing grid: laid so that most pins fall on it, and bent near a connection's ends onto those that
// don't.
#pragma once

#include "routing/ripup/engine/lengths.h"
#include "routing/ripup/engine/records.h"

#include <array>
#include <span>
#include <vector>

namespace tessel::ripup {

/// Grid point (i, j) is the board point `offset` + (i, j) x `pitch`.
struct RoutingGrid {
    int32_t pitch = 1;
    Point offset;

    bool operator==(const RoutingGrid&) const = default;

    Point point_at(Point index) const { return offset + scaled(index, pitch); }
    Point index_below(Point p) const
    {
        return {divide_down(p.x - offset.x, pitch), divide_down(p.y - offset.y, pitch)};
    }
    Point index_above(Point p) const
    {
        return {divide_up(p.x - offset.x, pitch), divide_up(p.y - offset.y, pitch)};
    }
    /// Half way between two grid lines counts as nearer to the lower one.
    Point grid_end_cell(Point p) const { return index_above(p - Point{pitch / 2, pitch / 2}); }

    /// Nothing for a point off the grid.
    std::optional<Point> index_of(Point p) const
    {
        const Point index{(p.x - offset.x) / pitch, (p.y - offset.y) / pitch};
        return point_at(index) == p ? std::optional{index} : std::nullopt;
    }

    /// The indices from the grid point at or below a box to the first one beyond it.
    Box indices_around(const Box& box) const
    {
        return {index_below(box.low), index_below(box.high) + Point{1, 1}};
    }
};

/// The grid of this pitch on which most pins lie.
RoutingGrid grid_alignment(std::span<const SrPartpin> pins, int32_t pitch);

/// Shifts the three grid lines around each end of a connection onto the end itself, so that a track runs on
/// the centre line of an off-grid pin for its last stretch.
class EndAdjustment {
public:
    EndAdjustment(const RoutingGrid& grid, Point start, Point target);

    Point grid_end_adjust(Point p) const
    {
        // Most connections join pins on the grid, most points lie far from the ends, and every point of a
        // search asks.
        return reached_.contains(p) ? shifted(p) : p;
    }

    /// Readies the grid points with indices in `cells` for `grid_point_adjust`. The grid is the one that
    /// the ends were placed on.
    void index_cells(const RoutingGrid& grid, const Box& cells);
    /// Whether the grid point with this index may be shifted: false for every cell outside the reach of the
    /// shifts, found for the indexed cells.
    bool may_shift(Point index) const { return reached_cells_.contains(index); }
    /// Whether the grid point with this index or any of its eight neighbours may be shifted.
    bool may_shift_around(Point index) const { return reached_blocks_.contains(index); }
    /// What `grid_end_adjust` makes of `p`, the grid point with this index. For the indexed cells, which of
    /// the shifts holds comes from one look-up by column and one by row.
    Point grid_point_adjust(Point index, Point p) const
    {
        if (!reached_.contains(p))
            return p;
        const Point from_corner = index - indexed_.low;
        if (static_cast<size_t>(from_corner.x) >= columns_.size() ||
            static_cast<size_t>(from_corner.y) >= rows_.size())
            return shifted(p);
        const unsigned holding = columns_[from_corner.x] & rows_[from_corner.y];
        return p + Point{first_shift_x_[holding & 3], first_shift_y_[holding >> 2]};
    }

private:
    /// Where one end's shift across an axis applies: on the three grid lines around the end, within reach.
    struct Strip {
        Box around;
        int32_t line = 0;
        int32_t shift = 0;
    };
    struct Strips {
        std::array<Strip, 2> strips;
        int count = 0;
    };

    Point shifted(Point p) const;

    int32_t pitch_;
    /// Around every point that a shift may move. Empty when both ends lie on the grid.
    Box reached_{{0, 0}, {-1, -1}};
    /// The shifts across x, in the order of the ends, and those across y.
    Strips across_x_;
    Strips across_y_;

    /// For the indexed cells, by column and by row: bit i stands for the ith shift across x, and bit 2 + i
    /// for the ith across y, where the strip's lines and reach hold the column or the row.
    Box indexed_{{0, 0}, {-1, -1}};
    /// The indices of the grid points within `reached_`.
    Box reached_cells_{{0, 0}, {-1, -1}};
    /// The indices whose 3x3 block of grid points meets `reached_cells_`.
    Box reached_blocks_{{0, 0}, {-1, -1}};
    std::vector<uint8_t> columns_;
    std::vector<uint8_t> rows_;
    /// By the two bits of the strips that hold a point: the first one's shift.
    std::array<int32_t, 4> first_shift_x_{};
    std::array<int32_t, 4> first_shift_y_{};
};

} // namespace tessel::ripup
