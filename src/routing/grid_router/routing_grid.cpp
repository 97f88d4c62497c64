/*
 * Fits a grid to a board window and keeps the cells, diagonal marks and via bans that searches
 * read. Both sides start alike and can then be changed apart, while a via ban holds for both.
 */
#include "routing/grid_router/routing_grid.h"

#include <algorithm>

namespace tessel::grid_router {

std::optional<GridFrame> GridFrame::covering(const Box& window, int pitch)
{
    const auto lines = [pitch](int low, int high) {
        // Counts both end lines and one more beyond the high edge: -5 to 95 at pitch 10 gives 9 +
        // 1 + 2 = 12 lines, from -10 to 100.
        return std::int64_t{floor_div(high, pitch)} - floor_div(low, pitch) + 2;
    };
    const std::int64_t columns = lines(window.low.x, window.high.x);
    const std::int64_t rows = lines(window.low.y, window.high.y);
    // Dividing avoids a product that might overflow. With 256 rows the quotient is 255, so 255
    // columns fit and 256 don't.
    if (columns > max_grid_cells / rows)
        return std::nullopt;
    return GridFrame{.window = window,
                     .pitch = pitch,
                     .origin = {floor_div(window.low.x, pitch), floor_div(window.low.y, pitch)},
                     .columns = static_cast<int>(columns),
                     .rows = static_cast<int>(rows)};
}

Box GridFrame::clamped(const Box& range) const
{
    return {{std::max(range.low.x, 0), std::max(range.low.y, 0)},
            {std::min(range.high.x, columns - 1), std::min(range.high.y, rows - 1)}};
}

RoutingGrid::RoutingGrid(const GridFrame& frame) : frame_(frame), via_keep_out_(frame.columns * frame.rows)
{
    Planes& planes = sides_[horizontal_side];
    planes.cells.assign(via_keep_out_.size(), blocked_cell);
    planes.squares.assign(via_keep_out_.size(), Mark::none);
    // Frees the inside and leaves the outermost ring blocked.
    for_each_cell(frame.cells().grown(-1), [&](Cell cell) { planes.cells[offset(cell)] = free_cell; });
    copy_to_vertical_side();
}

void RoutingGrid::ar_cell_set(Side side, Cell cell, int value)
{
    if (frame_.contains(cell))
        sides_[side].cells[offset(cell)] = static_cast<std::uint8_t>(value);
}

void RoutingGrid::mark_square(Side side, Cell square)
{
    if (!frame_.contains(square))
        return;
    Mark& mark = sides_[side].squares[offset(square)];
    mark = mark == Mark::none ? Mark::once : Mark::for_good;
}

void RoutingGrid::unmark_square(Side side, Cell square)
{
    if (frame_.contains(square) && sides_[side].squares[offset(square)] == Mark::once)
        sides_[side].squares[offset(square)] = Mark::none;
}

bool RoutingGrid::allows_diagonal(Side side, Cell from, Cell to) const
{
    // Either diagonal, in either direction, leads to the same lower left corner: (4, 7) to (5, 6)
    // looks up (4, 6).
    const Cell square = Box::spanning(from, to).low;
    return frame_.contains(square) && sides_[side].squares[offset(square)] == Mark::none;
}

void RoutingGrid::forbid_via(Cell cell)
{
    if (frame_.contains(cell))
        via_keep_out_[offset(cell)] = true;
}

void RoutingGrid::block_side(Side side)
{
    std::ranges::fill(sides_[side].cells, blocked_cell);
}

} // namespace tessel::grid_router
