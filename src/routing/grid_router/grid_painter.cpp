/*
 * Translates copper into cells that a new centre line may not use, and squares that it may not
 * cross diagonally. Pads, text and straight sections are reduced to a box with a radius, which is
 * grown by the margin and turned into a range of cells. Slanted sections become a row of such
 * boxes, and curved ones a box at either end, with a second pass that measures exact distances to
 * close the gaps. The changes to cells go through take(), where the brush decides whether they are
 * claimed, released or closed to vias.
 */
#include "routing/grid_router/grid_painter.h"

#include "database/copper.h"
#include "geometry/clearance.h"
#include "geometry/distance.h"

#include <cstdlib>

namespace tessel::grid_router {
namespace {

/// The grid lines strictly between two coordinates, or the nearest one when there is none.
std::pair<int, int> lines_between(int low, int high, int pitch)
{
    const int below = floor_div(low, pitch);
    const int last = floor_div(high - 1, pitch);
    if (last > below)
        return {below + 1, last};
    const int nearest = low - below * pitch < pitch / 2 ? below : below + 1;
    return {nearest, nearest};
}

Point transposed_if(bool swap, Point point)
{
    return swap ? Point{point.y, point.x} : point;
}

} // namespace

// Copper that only just touches is a short all the same, so there is always some clearance.
GridPainter::GridPainter(RoutingGrid& grid, const SizesTable& sizes, const Brush& brush)
    : grid_(grid), frame_(grid.frame()), sizes_(sizes), brush_(brush),
      margin_(std::max(brush.clearance, 1) + half_of(brush.new_width))
{
}

void GridPainter::draw(const Item& item, const MarkerAt& marker_at)
{
    if (is_pad(item.kind)) {
        for (const Point at : item.points)
            draw_pad(item.pad_style(), at, marker_at(at));
        return;
    }
    if (item.kind == ItemKind::text) {
        ar_grid_mark_box(text_shape(item), blocked_cell);
        return;
    }
    for (const Section& section : sections_of(item, frame_.pitch)) {
        const int value =
            item.kind == ItemKind::circle ? blocked_cell : marker_of(owning_points(item, section), marker_at);
        draw_section(section, half_of(sizes_[item.size_index].track), value);
    }
}

void GridPainter::draw(const Item& item, int value)
{
    draw(item, [value](Point) { return value; });
}

void GridPainter::draw_pad(PadStyle style, Point at, int value)
{
    if (is_pad(style.kind))
        ar_grid_mark_box(pad_shape(style, at), value);
}

GridPainter::Shape GridPainter::pad_shape(PadStyle style, Point at) const
{
    const Sizes& size = sizes_[style.size_index];
    const bool upright =
        style.kind == ItemKind::round_finger_vertical || style.kind == ItemKind::square_finger_vertical;
    const auto box = [&](int half_length, int half_width) {
        const Point half = transposed_if(upright, {half_length, half_width});
        return Box::spanning(at - half, at + half);
    };
    switch (style.kind) {
    case ItemKind::round_finger_horizontal:
    case ItemKind::round_finger_vertical: {
        // The radius adds the round ends, so the core is shorter by that much at either end. A
        // finger 100 long and 50 wide has a core 50 long and a radius of 25.
        const int radius = half_of(size.round_finger_width);
        return {box(size.round_finger_length / 2 - radius, 0), radius};
    }
    case ItemKind::square_finger_horizontal:
    case ItemKind::square_finger_vertical:
        return {box(size.square_finger_length / 2, half_of(size.square_finger_width))};
    case ItemKind::square_pad:
        return {box(half_of(size.square_pad), half_of(size.square_pad))};
    default:
        return {{at, at}, half_of(size.round_pad)};
    }
}

GridPainter::Shape GridPainter::text_shape(const Item& text) const
{
    // The bar has the stroke's width across the text but not along it.
    const CopperPrimitive bar = item_copper_at(text, 0, sizes_);
    // A bar whose ends differ in y runs upright, so the two half sizes change places.
    const Point half =
        transposed_if(bar.a.y != bar.b.y, {half_of(sizes_[text.size_index].track), half_of(bar.width)});
    return {Box::spanning(bar.a - half, bar.b + half)};
}

Box GridPainter::cells_under(const Shape& shape) const
{
    const Box room = shape.core.grown(shape.radius + margin_);
    const auto [left, right] = lines_between(room.low.x, room.high.x, frame_.pitch);
    const auto [bottom, top] = lines_between(room.low.y, room.high.y, frame_.pitch);
    return Box{{left, bottom}, {right, top}}.moved(-frame_.origin);
}

void GridPainter::ar_grid_mark_box(const Shape& shape, int value)
{
    const Box cells = cells_under(shape);
    take_all(cells, value);
    if (brush_.paint == Paint::forbid_vias)
        return;

    // A diagonal step can cut a corner of the box although both its ends are free.
    const std::array<Point, 4> outwards{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    const std::array<Point, 4> corners{
        {cells.low, {cells.high.x, cells.low.y}, cells.high, {cells.low.x, cells.high.y}}};
    for (size_t index = 0; index < corners.size(); ++index) {
        // `from` and `to` are the cells beside and beyond the corner, and the step between them
        // passes just outside it. A square is named by its lowest cell.
        const Cell from = corners[index] + Cell{outwards[index].x, 0};
        const Cell to = corners[index] + Cell{0, outwards[index].y};
        if (frame_.contains(from) && frame_.contains(to) &&
            line_box_dist(frame_.point_of(from), frame_.point_of(to), shape.core).distance <
                shape.radius + margin_)
            mark(Box::spanning(from, to).low);
    }
}

// A cell claimed with two different markers becomes blocked, and releasing either marker leaves it
// so. Claims are not counted: a single release frees a cell even if several items claimed it with
// the same marker.
void GridPainter::take(Cell cell, int value)
{
    const int held = grid_.ar_cell_get(brush_.side, cell);
    if (brush_.paint == Paint::forbid_vias)
        grid_.forbid_via(cell);
    else if (brush_.paint == Paint::claim)
        grid_.ar_cell_set(brush_.side, cell, held == free_cell || held == value ? value : blocked_cell);
    else if (held == value)
        grid_.ar_cell_set(brush_.side, cell, free_cell);
}

void GridPainter::take_all(const Box& cells, int value)
{
    for_each_cell(frame_.clamped(cells), [&](Cell cell) { take(cell, value); });
}

void GridPainter::mark(Cell square)
{
    if (brush_.paint == Paint::claim)
        grid_.mark_square(brush_.side, square);
    else if (brush_.paint == Paint::release)
        grid_.unmark_square(brush_.side, square);
}

void GridPainter::draw_section(const Section& section, int radius, int value)
{
    const Box extent = Box::spanning(section.a, section.b);
    if (!extent.grown(radius + margin_ + frame_.pitch).overlaps(frame_.area()))
        return;
    // The two boxes cover only the ends of a curved section; close_notches() then measures the
    // cells around the first end against the whole of it.
    if (section.curved) {
        ar_grid_mark_box({{section.a, section.a}, radius}, value);
        ar_grid_mark_box({{section.b, section.b}, radius}, value);
        close_notches(section, section.a, radius, value);
    } else if (extent.width() == 0 || extent.height() == 0) {
        ar_grid_mark_box({extent, radius}, value);
    } else {
        draw_slanted(section, radius, value);
    }
}

/// A staircase of boxes, stepped along the longer axis, which is x while it is worked out.
void GridPainter::draw_slanted(const Section& section, int radius, int value)
{
    const Box extent = Box::spanning(section.a, section.b);
    const bool steep = extent.height() > extent.width();
    const auto [from, to] = std::minmax({transposed_if(steep, section.a), transposed_if(steep, section.b)});
    // At least 1, since the walk would never advance with a step of 0.
    const int step = brush_.paint == Paint::forbid_vias ? std::max(frame_.pitch / 2, 1) : frame_.pitch;
    const int swell = brush_.thick_diagonals && extent.width() == extent.height() ? frame_.pitch / 2 : 0;

    std::optional<Cell> previous;
    // The last step is shortened so that the far end gets its own box: from 0 to 25 in steps of
    // 10, the boxes stand at 0, 10, 20 and 25.
    for (int along = from.x;; along = std::min(along + step, to.x)) {
        // The product can exceed 32 bits: 50000 * 50000 is already more than an int holds. The
        // divisor can't be 0, as only sections with some extent on both axes come here.
        const auto rise = std::int64_t{along - from.x} * (to.y - from.y) / (to.x - from.x);
        const Point at = transposed_if(steep, {along, from.y + static_cast<int>(rise)});
        const Box cells = cells_under({Box{at, at}.grown(swell), radius});
        take_all(cells, value);
        if (previous && transposed_if(steep, *previous).y != transposed_if(steep, cells.low).y)
            mark(Box::spanning(*previous, cells.low).low);
        close_notches(section, at, radius, value);
        previous = cells.low;
        if (along == to.x)
            break;
    }
}

/// Between two boxes of a staircase, a cell or a step from one cell to the next can still be too near.
void GridPainter::close_notches(const Section& section, Point around, int radius, int value)
{
    const int reach = radius + margin_;
    const auto distance = [&](Cell cell) {
        return geo_point_seg_dist(frame_.point_of(cell), section.a, section.b).distance;
    };
    // Finds steps that come too near although both their ends keep the distance. With a reach of
    // 100 and the section's end at (0, 0), the cells at (-20, 98) and (20, 98) are just over 100
    // away, but the middle of the step is only 98 away. The test against the pitch spares the
    // exact one for cells further off.
    const auto grazes = [&](Cell from, Cell to) {
        const int nearer = std::min(distance(from), distance(to));
        return nearer >= reach && nearer < reach + frame_.pitch &&
               geo_clearance(stroke(frame_.point_of(from), frame_.point_of(to)), stroke(section.a, section.b),
                             reach);
    };
    for_each_cell(frame_.clamped(cells_under({{around, around}, radius}).grown(1)), [&](Cell cell) {
        if (distance(cell) < reach)
            take(cell, value);
        // A via stands on one cell, so the steps between cells don't matter to it.
        if (brush_.paint == Paint::forbid_vias)
            return;
        const Cell right = cell + Cell{1, 0};
        const Cell above = cell + Cell{0, 1};
        for (const Cell next : {right, above}) {
            // A straight step can't be forbidden by marking a square, so the nearer of its two
            // cells is given up instead.
            if (grazes(cell, next))
                take(distance(cell) <= distance(next) ? cell : next, value);
        }
        if (grazes(right, above) || grazes(cell, cell + Cell{1, 1}))
            mark(cell);
    });
}

} // namespace tessel::grid_router
