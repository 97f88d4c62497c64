/*
 * Converts the legs of a grid path into board items. Each leg is straightened in cells, scaled to
 * board points and, at the path's two outer ends, bent to meet the pad exactly. Where legs meet
 * they stay on the grid, so tracks and vias share the same point.
 */
#include "routing/grid_router/path_items.h"

#include <algorithm>
#include <cstdlib>

namespace tessel::grid_router {
namespace {

using Line = std::vector<Point>;

// The sign of each coordinate's change: (2, 9) to (5, 6) gives (1, -1).
Point direction(Point from, Point to)
{
    return {(to.x > from.x) - (to.x < from.x), (to.y > from.y) - (to.y < from.y)};
}

/// Without repeated points, and without corners that don't turn. All pieces are at multiples of 45 degrees.
Line straightened(const Line& line)
{
    Line kept;
    for (const Point point : line) {
        if (kept.size() > 1 && direction(kept[kept.size() - 2], kept.back()) == direction(kept.back(), point))
            kept.back() = point;
        else if (kept.empty() || kept.back() != point)
            kept.push_back(point);
    }
    return kept;
}

/// Slides the last point along the last piece to where a 45-degree bend leads to `exact`, and goes there.
void end_exactly(Line& line, Point exact)
{
    const Point offset = exact - line.back();
    const Point back = line.size() > 1 ? direction(line.back(), line[line.size() - 2]) : Point{};
    // A lone point has no piece to slide along, so it goes slanting first and then straight: an
    // offset of (5, 2) takes (2, 2) and leaves (3, 0).
    if (back == Point{}) {
        const int slant = std::min(std::abs(offset.x), std::abs(offset.y));
        const Point towards = direction({}, offset);
        line.push_back(line.back() + Point{towards.x * slant, towards.y * slant});
    } else {
        const Point along{offset.x * back.x, offset.y * back.y};
        // A negative slide lengthens the piece. Going up with an offset of (1, 5), `along.y` is -5
        // and the slide -4, so the point rises by 4 and (1, 1) remains.
        const int slide = back.x == 0   ? along.y + std::abs(offset.x)
                          : back.y == 0 ? along.x + std::abs(offset.y)
                                        : std::max(along.x, along.y);
        line.back() += {back.x * slide, back.y * slide};
    }
    line.push_back(exact);
    line = straightened(line);
}

void start_exactly(Line& line, Point exact)
{
    std::ranges::reverse(line);
    end_exactly(line, exact);
    std::ranges::reverse(line);
}

} // namespace

std::vector<LayerItem> path_items(const Path& path, const RouteEntry& route, const GridFrame& frame,
                                  const AutorouterSettings& settings)
{
    std::vector<LayerItem> laid;
    Line vias;
    for (const Leg& leg : path) {
        Line line = straightened(leg.corners);
        for (Point& point : line)
            point = frame.point_of(point);
        if (&leg == &path.front())
            start_exactly(line, route.a.position);
        else if (vias.empty() || vias.back() != line.front())
            vias.push_back(line.front());
        if (&leg == &path.back())
            end_exactly(line, route.b.position);

        const int layer = leg.side == horizontal_side ? settings.horizontal_layer : settings.vertical_layer;
        // A middle leg of one cell gives no track. The leg after it starts at the same point, so
        // the two share one via.
        if (line.size() > 1)
            laid.push_back({layer, make_track(route.size_index, line, route.net_code)});
    }
    // With both sides on one layer the legs already touch.
    if (settings.horizontal_layer != settings.vertical_layer) {
        for (const Point at : vias)
            laid.push_back({drilled_layer, make_via(at, route.net_code)});
    }
    for (LayerItem& each : laid)
        each.item.fixed = route.power;
    return laid;
}

} // namespace tessel::grid_router
