/*
 * Puts the design file together and supplies the helpers that its sections share. design_file_text
 * opens one outer list, has the sections written into the same ListWriter in turn and reports a
 * phase before each. Placement has to come before the network, which needs its list of visited
 * parts to avoid warning twice. Circles and arcs go out as straight pieces, through write_shape.
 */
#include "routing/specctra/design_sections.h"

#include "geometry/arc.h"
#include "platform/text.h"
#include "routing/specctra/names.h"

namespace tessel::cct {
namespace {

std::vector<Point> octagon(Point centre, int32_t r)
{
    // Approximates r times the cosine of 45 degrees, rounded down: a radius of 100 gives 70. The
    // product is formed in 64 bits, as it could overflow 32. The last corner repeats the first to
    // close the shape.
    const auto d = static_cast<int32_t>(int64_t{r} * 707 / 1000);
    std::vector<Point> corners{{d, d}, {0, r}, {-d, d}, {-r, 0}, {-d, -d}, {0, -r}, {d, -d}, {r, 0}, {d, d}};
    for (Point& corner : corners)
        corner += centre;
    return corners;
}

std::vector<Point> straight_pieces(const Item& item)
{
    if (item.kind == ItemKind::circle)
        return octagon(item.centre(), item.radius());
    if (item.kind != ItemKind::arc_track)
        return item.points;
    std::vector<Point> points;
    // Takes the points in pairs, each with its own bulge, so an item with fewer than two points
    // gives an empty list.
    for (int index = 0; index + 1 < item.point_count(); ++index) {
        const auto arc = geo_arc_subdivide(item.points[index], item.points[index + 1], item.bulge(index));
        points.insert(points.end(), arc.begin(), arc.end());
    }
    return points;
}

void write_heading(ListWriter& out, std::string_view version)
{
    out.open("parser").end_line();
    out.list("host_cad", host_name).end_line();
    out.list("host_version", version).end_line();
    out.close().end_line();
    out.list("resolution", "mil", 1).end_line();
    out.list("unit", "mil").end_line();
}

} // namespace

// Layers, drilled padstacks and existing wires all go by this one test, so that no wire is written
// on a layer that the structure leaves out.
bool is_routing_layer(const Design& design, int layer)
{
    return design.parameters.planes[layer] == plane_signal_copper &&
           design.cct.strategies[layer] != CctLayerStrategy::disabled;
}

void write_shape(ListWriter& out, std::string_view keyword, std::string_view layer, int width,
                 const Item& item)
{
    out.open(keyword, layer, strprintf("%.3f", static_cast<double>(width)));
    for (const Point point : straight_pieces(item))
        out.put(point.x, point.y);
    out.close();
}

std::string design_file_text(const Design& design, std::string_view job_name, std::string_view version,
                             CctReport& report)
{
    ListWriter out;
    out.open("pcb", job_name).end_line();
    write_heading(out, version);
    report.phase("STRUCT");
    write_structure(out, design);
    report.phase("PLACE");
    const std::vector<bool> visited_parts = write_placement(out, design, report);
    report.phase("LIB");
    write_library(out, design, report);
    report.phase("NET");
    write_network(out, design, visited_parts, report);
    report.phase("WIRES");
    write_wiring(out, design, report);
    // Closes the outer "pcb" list opened at the top.
    return out.close().end_line().text();
}

} // namespace tessel::cct
