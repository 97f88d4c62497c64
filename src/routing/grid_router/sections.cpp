/*
 * Breaks an item's lines into straight sections and finds the marker of the connection that a
 * section belongs to.
 */
#include "routing/grid_router/sections.h"

#include "geometry/arc.h"
#include "routing/grid_router/routing_grid.h"

namespace tessel::grid_router {

std::vector<Section> sections_of(const Item& item, int pitch)
{
    std::vector<Section> sections;
    const auto add = [&](Point from, Point to, int bulge) {
        // At a pitch of 1 the half would be 0, hence the minimum. An empty curve is taken as a
        // straight line; otherwise n points make n - 1 pieces.
        const std::vector<Point> curve = geo_arc_to_points(from, to, bulge, std::max(pitch / 2, 1));
        if (curve.empty())
            sections.push_back({from, to});
        for (size_t next = 1; next < curve.size(); ++next)
            sections.push_back({curve[next - 1], curve[next], true});
    };

    if (is_track(item.kind)) {
        for (int point = 0; point + 1 < item.point_count(); ++point)
            add(item.points[point], item.points[point + 1], item.bulge(point));
    } else if (is_fill(item.kind)) {
        for (int line = 0; line < item.line_count(); ++line)
            sections.push_back({item.line(line).a, item.line(line).b});
    } else if (item.kind == ItemKind::circle) {
        const Point across{item.radius(), 0};
        // Two arcs over the same chord, with opposite bulges, close the circle.
        for (const int bulge : {item.radius(), -item.radius()})
            add(item.centre() - across, item.centre() + across, bulge);
    }
    return sections;
}

std::array<Point, 2> owning_points(const Item& item, const Section& section)
{
    // Every section of a track, even one between inner corners, is known by the track's two ends.
    if (is_track(item.kind))
        return {item.points.front(), item.points.back()};
    return {section.a, section.b};
}

int marker_of(const std::array<Point, 2>& points, const MarkerAt& marker_at)
{
    const int marker = marker_at(points.front());
    // The second point is asked only if the first has no marker. If neither has one,
    // `blocked_cell` comes back.
    return marker != blocked_cell ? marker : marker_at(points.back());
}

CopperPrimitive stroke(Point a, Point b, int width)
{
    return {.shape = CopperShape::segment, .a = a, .b = b, .width = width};
}

} // namespace tessel::grid_router
