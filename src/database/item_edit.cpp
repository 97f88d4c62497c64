#include "database/item_edit.h"

#include <cmath>
#include <cstdlib>

namespace tessel {

namespace {

/// Halving an arc leaves each half about this much of its bulge.
constexpr double split_bulge_ratio = 0.29411764705882354;
/// The bulge of a quarter circle over the length of its chord.
constexpr double quarter_circle_bulge_ratio = 0.20712510356255176;
/// A segment is nearly diagonal when its slope, in per cent, lies between these.
constexpr int flattest_diagonal = 40;
constexpr int steepest_diagonal = 250;

bool is_oblique(Point step)
{
    return step.x != 0 && step.y != 0;
}

int32_t city_length(Point step)
{
    return std::abs(step.x) + std::abs(step.y);
}

/// Where a corner must lie on the leg that runs `heading` towards `end` for its other leg, from `start`
/// and `across` away, to be diagonal. With no room for that the other leg goes straight across. A leg of no
/// length heads the positive way.
int32_t corner_coordinate(int32_t start, int32_t across, int32_t heading, int32_t end)
{
    const bool positive = heading >= 0;
    const int32_t diagonal = start + (positive ? std::abs(across) : -std::abs(across));
    const bool before_end = positive ? diagonal < end : diagonal > end;
    return before_end ? diagonal : start;
}

void keep_quarter_circle(Item& item, int segment)
{
    const int32_t old_bulge = item.bulge(segment);
    if (old_bulge == 0)
        return;
    const Point chord = item.points[segment + 1] - item.points[segment];
    const auto bulge = static_cast<int32_t>(std::hypot(chord.x, chord.y) * quarter_circle_bulge_ratio);
    item.set_bulge(segment, old_bulge < 0 ? -bulge : bulge);
}

/// Slides the neighbour in `direction` along the upright segment beyond it.
void item_fix_45_segment(Item& item, int point, int direction)
{
    const Point moved = item.points[point];
    Point& neighbour = item.points[point + direction];
    const Point beyond = item.points[point + 2 * direction];

    const int32_t dx = std::abs(neighbour.x - moved.x);
    const int32_t dy = std::abs(neighbour.y - moved.y);
    if (dx == 0 || dy == 0 || dx == dy)
        return;
    const int64_t slope = int64_t{dy} * 100 / dx;
    if (slope <= flattest_diagonal || slope >= steepest_diagonal)
        return;

    if (neighbour.x == beyond.x)
        neighbour.y = moved.y < neighbour.y ? moved.y + dx : moved.y - dx;
    else if (neighbour.y == beyond.y)
        neighbour.x = moved.x < neighbour.x ? moved.x + dy : moved.x - dy;
    keep_quarter_circle(item, std::min(point, point + direction));
}

} // namespace

void item_delete(ItemList& list, int item)
{
    list.erase(list.begin() + item);
}

bool item_fill_delete_line(ItemList& list, int item, int line)
{
    Item& fill = list[item];
    if (is_fill(fill.kind) && fill.line_count() > 1) {
        const auto first_end = fill.points.begin() + 2 * line;
        fill.points.erase(first_end, first_end + 2);
        return false;
    }
    const bool continued = item + 1 < std::ssize(list) && list[item + 1].kind == ItemKind::fill_continuation;
    if (fill.kind == ItemKind::fill_first && continued)
        list[item + 1].kind = ItemKind::fill_first;
    item_delete(list, item);
    return true;
}

bool item_has_removable_points(const Item& item)
{
    return is_any_pad(item.kind) || is_track(item.kind);
}

bool item_remove_vertex(ItemList& list, int item, int point)
{
    Item& edited = list[item];
    if (!item_has_removable_points(edited) || (is_track(edited.kind) && edited.point_count() <= 2))
        return false;
    if (edited.point_count() > 1) {
        edited.erase_point(point);
        return false;
    }
    item_delete(list, item);
    return true;
}

bool item_takes_vertex(const Item& item)
{
    return item_has_removable_points(item) && item.point_count() < max_item_points - 1;
}

int32_t item_split_bulge(const Item& item, int point)
{
    return static_cast<int32_t>(item.bulge(point) * split_bulge_ratio);
}

void item_split_segment(Item& item, int point, Point at)
{
    const int32_t bulge = item_split_bulge(item, point);
    item.insert_point(point + 1, at, bulge);
    item.set_bulge(point, bulge);
}

bool item_vertex_coincides(const Item& item, int point, Point at, bool inserting)
{
    const int previous = inserting ? point : point - 1;
    const int next = point + 1;
    return (previous >= 0 && item.points[previous] == at) ||
           (next < item.point_count() && item.points[next] == at);
}

void item_fix_corner45(Item& item, int point)
{
    const int count = item.point_count();
    if (item.kind != ItemKind::track || count < 3 || (point != 1 && point != count - 2))
        return;

    Point& corner = item.points[point];
    Point start = item.points[point - 1];
    Point end = item.points[point + 1];
    const Point in = corner - start;
    const Point out = end - corner;
    if ((in.x == 0 && out.x == 0) || (in.y == 0 && out.y == 0) || (is_oblique(in) && is_oblique(out)))
        return;

    // The leg from `start` gives way: the oblique one, else the shorter.
    if (!is_oblique(in) && (is_oblique(out) || city_length(in) > city_length(out)))
        std::swap(start, end);
    const Point adjusted = corner - start;
    const Point kept = end - corner;
    // A leg of no length counts as horizontal.
    if (kept.y == 0)
        corner.x = corner_coordinate(start.x, adjusted.y, kept.x, end.x);
    else
        corner.y = corner_coordinate(start.y, adjusted.x, kept.y, end.y);
}

void item_fix_45_neighbours(Item& item, int point)
{
    const int last = item.point_count() - 1;
    if (!is_track(item.kind) || point <= 0 || point >= last)
        return;
    if (point + 2 <= last)
        item_fix_45_segment(item, point, +1);
    if (point >= 2)
        item_fix_45_segment(item, point, -1);
}

void item_delete_index2(ItemList& profile)
{
    std::erase_if(profile, [](const Item& item) { return item.size_index == profile_rout_index; });
}

} // namespace tessel
