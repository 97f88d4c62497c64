/*
 * Edits the points and bulges of an item in place. Bending a segment turns a track into an arc
 * track for as long as some segment is curved. Moving a point tests for zero length before it
 * writes, so a refused move leaves the item as it was.
 */
#include "editing/vertex_edit.h"

#include "database/item_edit.h"
#include "editing/picking.h"
#include "geometry/distance.h"
#include "geometry/vector_font.h"

namespace tessel {
namespace {

bool move_circle_point(Item& circle, int point, Point to)
{
    if (point == circle_centre) {
        // The rim moves along, which keeps the radius: centre (100, 100) and rim (150, 100), moved
        // to (300, 200), give rim (350, 200).
        circle.points = {circle.rim() - circle.centre() + to, to};
        return true;
    }
    const int radius = geo_distance(circle.centre(), to);
    // The rim is kept straight to the right of the centre, wherever it was dragged.
    if (radius > 0)
        circle.points[circle_rim] = circle.centre() + Point{radius, 0};
    return radius > 0;
}

} // namespace

void geo_track_to_arc(Item& item)
{
    if (item.kind != ItemKind::track)
        return;
    item.kind = ItemKind::arc_track;
    item.bulges.assign(item.points.size(), 0);
}

void geo_arc_to_track(Item& item)
{
    if (item.kind != ItemKind::arc_track)
        return;
    // The last point starts no segment, so its bulge is ignored.
    for (int point = 0; point + 1 < item.point_count(); ++point) {
        if (item.bulge(point) != 0)
            return;
    }
    item.kind = ItemKind::track;
    item.bulges.clear();
}

void item_bend_segment(Item& item, int point, int32_t bulge)
{
    if (!is_track(item.kind))
        return;
    geo_track_to_arc(item);
    item.set_bulge(point, bulge);
    geo_arc_to_track(item);
}

bool item_move_point(Item& item, int point, Point to, bool auto_45)
{
    if (item.kind == ItemKind::circle)
        return move_circle_point(item, point, to);
    if (item.kind == ItemKind::part_label) {
        item.placements[font_label_orient()].position = to;
        return true;
    }
    if (is_track(item.kind) && item_vertex_coincides(item, point, to, false))
        return false;
    // Fill points come in pairs, 0 with 1 and 2 with 3.
    if (is_fill(item.kind) && to == item.points[point % 2 == 0 ? point + 1 : point - 1])
        return false;

    item.points[point] = to;
    if (is_track(item.kind) && auto_45)
        item_fix_45_neighbours(item, point);
    return true;
}

} // namespace tessel
