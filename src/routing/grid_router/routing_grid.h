// The grid on which the two-layer router searches and the copper fill floods.
#pragma once

#include "geometry/point.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tessel::grid_router {

/// A column and a row, counted from the grid's lower left corner.
using Cell = Point;

/// The two routing layers, by the direction that each favours.
enum Side { horizontal_side, vertical_side };
constexpr std::array both_sides{horizontal_side, vertical_side};

constexpr Side other_side(Side side)
{
    return side == horizontal_side ? vertical_side : horizontal_side;
}

/// A cell is free, blocked, or holds the marker of the one net whose copper is near it.
constexpr int free_cell = 0;
constexpr int first_marker = 11;
constexpr int last_marker = 254;
constexpr int blocked_cell = 255;

constexpr int max_grid_cells = 65529;

/// Rounds down, also below zero.
constexpr int floor_div(int value, int divisor)
{
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

/// Where a grid lies on the board. Its lines are the multiples of the pitch.
struct GridFrame {
    Box window{};
    int pitch = 1;
    Point origin{}; ///< In pitches.
    int columns = 0;
    int rows = 0;

    /// Nothing when the window needs too many cells. The pitch must be above 0.
    static std::optional<GridFrame> covering(const Box& window, int pitch);

    Box cells() const { return {{0, 0}, {columns - 1, rows - 1}}; }
    bool contains(Cell cell) const { return cells().contains(cell); }
    Point point_of(Cell cell) const { return {(cell.x + origin.x) * pitch, (cell.y + origin.y) * pitch}; }
    /// The lower left corner of the square that holds the point.
    Cell cell_below(Point at) const { return Cell{floor_div(at.x, pitch), floor_div(at.y, pitch)} - origin; }
    Cell nearest_cell(Point at) const { return cell_below(at + Point{pitch / 2, pitch / 2}); }
    /// The board area of all cells.
    Box area() const { return {point_of(cells().low), point_of(cells().high)}; }
    /// Leaves `low` beyond `high` when no cell of the range is in the grid.
    Box clamped(const Box& range) const;
};

/// Calls `visit` with each cell of a range, row by row.
template <typename Visit>
void for_each_cell(const Box& range, Visit visit)
{
    for (int row = range.low.y; row <= range.high.y; ++row) {
        for (int column = range.low.x; column <= range.high.x; ++column)
            visit(Cell{column, row});
    }
}

/// Everything outside the grid reads as blocked, and writing there does nothing.
class RoutingGrid {
public:
    /// All free, but for a blocked border.
    explicit RoutingGrid(const GridFrame& frame);

    const GridFrame& frame() const { return frame_; }

    int ar_cell_get(Side side, Cell cell) const
    {
        return frame_.contains(cell) ? sides_[side].cells[offset(cell)] : blocked_cell;
    }
    void ar_cell_set(Side side, Cell cell, int value);
    bool is_free(Side side, Cell cell) const { return ar_cell_get(side, cell) == free_cell; }

    /// A mark forbids both diagonals of the square that has `square` as its lower left corner. A square that
    /// has been marked twice can no longer be unmarked.
    void mark_square(Side side, Cell square);
    void unmark_square(Side side, Cell square);
    bool allows_diagonal(Side side, Cell from, Cell to) const;

    void forbid_via(Cell cell);
    bool allows_via(Cell cell) const { return frame_.contains(cell) && !via_keep_out_[offset(cell)]; }

    void copy_to_vertical_side() { sides_[vertical_side] = sides_[horizontal_side]; }
    void block_side(Side side);

private:
    enum class Mark : std::uint8_t { none, once, for_good };
    struct Planes {
        std::vector<std::uint8_t> cells;
        std::vector<Mark> squares;
    };

    int offset(Cell cell) const { return cell.y * frame_.columns + cell.x; }

    GridFrame frame_;
    std::array<Planes, both_sides.size()> sides_;
    std::vector<bool> via_keep_out_;
};

} // namespace tessel::grid_router
