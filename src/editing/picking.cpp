/*
 * Measures how far a click is from points, straight sections and arcs, and scans lists with those
 * measures for the nearest hit. Distances are summed in 64 bits and clamped to int when returned.
 * A search over a bare list gives hits with `no_block`; the overloads that take a block number run
 * the same search on its items and then fill the number in.
 */
#include "editing/picking.h"

#include "geometry/arc.h"
#include "geometry/distance.h"
#include "geometry/vector.h"

#include <cstdlib>

namespace tessel {
namespace {

int64_t manhattan(Point a, Point b)
{
    // Widened before subtracting, so that coordinates far apart do not overflow int.
    return std::abs(int64_t{a.x} - b.x) + std::abs(int64_t{a.y} - b.y);
}

int bounded(int64_t distance)
{
    return static_cast<int>(std::min<int64_t>(distance, INT32_MAX));
}

/// How far `at` is from the line through a and b, along whichever axis makes that shorter.
int64_t offset_from_line(Point at, Point a, Point b)
{
    const RealVector along = RealVector::between(a, b);
    const RealVector offset = RealVector::between(a, at);
    if (a.x == b.x)
        return truncate_to_thou(std::abs(offset.x));
    // A level line has to leave here, because the slope below divides by `along.y`. Coinciding
    // ends have already left above with the x offset alone.
    if (a.y == b.y)
        return truncate_to_thou(std::abs(offset.y));
    // Above 1 in size the line is flat and the vertical gap is the shorter. From (0, 0) to (200,
    // 100) `run` is 2, so a point at (100, 80) gives |100 / 2 - 80| = 30.
    const double run = along.x / along.y;
    return truncate_to_thou(
        std::abs(std::abs(run) > 1 ? offset.x / run - offset.y : offset.x - run * offset.y));
}

bool on_bulge_side(Point at, Point a, Point b, int bulge)
{
    const double leftwards = RealVector::between(a, b).cross(RealVector::between(a, at));
    return bulge > 0 ? leftwards > 0 : leftwards < 0;
}

int64_t distance_from_rim(Point at, Point centre, int64_t radius)
{
    return std::abs(geo_distance(at, centre) - std::abs(radius));
}

bool is_wanted(ItemKind kind, PickKinds kinds)
{
    const bool line = is_track(kind) || is_fill(kind) || kind == ItemKind::circle;
    switch (kinds) {
    case PickKinds::lines:
        return line;
    case PickKinds::pads:
        return is_any_pad(kind);
    case PickKinds::lines_and_pads:
        return line || is_any_pad(kind);
    case PickKinds::texts:
        return kind == ItemKind::text;
    case PickKinds::all:
        break;
    }
    return line || is_any_pad(kind) || kind == ItemKind::text;
}

std::optional<PickHit> in_block(int block, std::optional<PickHit> hit)
{
    if (hit)
        hit->block = block;
    return hit;
}

} // namespace

int pick_point_distance(Point a, Point b)
{
    return bounded(manhattan(a, b));
}

int pick_seg_distance(Point at, Point a, Point b)
{
    // The detour is 0 anywhere in the box that a and b span, so the offset from the line must be
    // added to tell such points apart: (100, 80) against (0, 0) to (200, 100) gives 0 + 30. Once
    // the detour reaches the tolerance it is a miss already.
    const int64_t detour = manhattan(at, a) + manhattan(at, b) - manhattan(a, b);
    return bounded(detour >= pick_tolerance ? detour : detour + offset_from_line(at, a, b));
}

int pick_arc_distance(Point at, Point a, Point b, int bulge)
{
    const auto circle = geo_arc_centre(a, b, bulge);
    if (!circle)
        return pick_seg_distance(at, a, b);
    // On the bulge's side the rim counts; on the other side of the chord only the two ends do.
    if (on_bulge_side(at, a, b, bulge))
        return bounded(2 * distance_from_rim(at, circle->centre, circle->radius));
    return bounded(2 * std::min(manhattan(at, a), manhattan(at, b)));
}

std::optional<PickHit> pick_segment(std::span<const Item> list, Point at, int best)
{
    // The test below admits equal distances, so that the later section wins. The cap of 99 is what
    // keeps each hit closer than 100.
    best = std::min(best, pick_tolerance - 1);
    std::optional<PickHit> hit;
    for (int index = 0; index < std::ssize(list); ++index) {
        const Item& item = list[index];
        if (!is_track(item.kind) && !is_fill(item.kind))
            continue;
        // Fill points pair up as 0-1, 2-3 and so on; a stride of 1 would also hit the gaps between
        // lines.
        const int stride = is_fill(item.kind) ? 2 : 1;
        for (int point = 0; point + 1 < item.point_count(); point += stride) {
            const int distance =
                pick_arc_distance(at, item.points[point], item.points[point + 1], item.bulge(point));
            if (distance <= best) {
                best = distance;
                hit = {no_block, index, point, distance};
            }
        }
    }
    return hit;
}

std::optional<PickHit> pick_segment(int block, Point at, int best)
{
    return in_block(block, pick_segment(items(block), at, best));
}

std::optional<PickHit> pick_vertex(std::span<const Item> list, Point at, PickKinds kinds, int tolerance)
{
    std::optional<PickHit> hit;
    for (int index = 0; index < std::ssize(list); ++index) {
        const Item& item = list[index];
        // The limit is the tolerance until something is hit, then that hit's distance. The strict
        // test keeps the earlier among equals, and what passes it fits an int.
        const auto consider = [&](int point, int64_t distance) {
            if (distance < (hit ? hit->distance : tolerance))
                hit = {no_block, index, point, static_cast<int>(distance)};
        };
        if (!is_wanted(item.kind, kinds))
            continue;
        if (item.kind == ItemKind::circle) {
            consider(circle_centre, manhattan(at, item.centre()));
            consider(circle_rim, distance_from_rim(at, item.centre(), item.radius()));
        } else {
            for (int point = 0; point < item.point_count(); ++point)
                consider(point, manhattan(at, item.points[point]));
        }
    }
    return hit;
}

std::optional<PickHit> pick_vertex(int block, Point at, PickKinds kinds, int tolerance)
{
    return in_block(block, pick_vertex(items(block), at, kinds, tolerance));
}

Point pick_snap_to_vertex(std::span<const ItemList> lists, Point at, int tolerance)
{
    Point nearest = at;
    for (const ItemList& list : lists) {
        const auto hit = pick_vertex(list, at, PickKinds::all, tolerance);
        // A circle is hit anywhere on its rim, where there is no vertex to go to.
        if (hit && !(list[hit->item].kind == ItemKind::circle && hit->point == circle_rim)) {
            // The tightened tolerance means that a later list must offer something strictly
            // closer.
            nearest = list[hit->item].points[hit->point];
            tolerance = hit->distance;
        }
    }
    return nearest;
}

bool pick_is_end_vertex(const PickHit& hit)
{
    // The item is looked up through the hit's block, so a hit from a bare list needs its block set
    // first.
    return hit.point == 0 || hit.point == picked_item(hit).point_count() - 1;
}

PartRecord* pick_part(PartList& parts, Point at, int tolerance,
                      const std::function<bool(const PartRecord&)>& pickable)
{
    PartRecord* nearest = nullptr;
    for (PartRecord& part : parts) {
        if (pickable && !pickable(part))
            continue;
        if (const int distance = pick_point_distance(at, part.position); distance < tolerance) {
            tolerance = distance;
            nearest = &part;
        }
    }
    // Points into `parts` itself, so changes made through it reach the list.
    return nearest;
}

} // namespace tessel
