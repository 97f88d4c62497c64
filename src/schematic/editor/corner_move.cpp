/*
 * Moves a wire corner with the wire ends that meet there. begin refuses a corner on a terminal and
 * works out which axes must stay fixed, preview returns the changed sections for a position, and
 * apply checks the position and changes the schematic. Preview and apply both go through
 * constrained and moved_points, so they agree on the shape.
 */
#include "schematic/editor/corner_move.h"

#include "schematic/editor/wires.h"

#include <algorithm>

namespace tessel::circuit_editor {

std::optional<CornerMove> CornerMove::begin(const Schematic& schematic, Point corner, bool wire_lock)
{
    if (std::ranges::count(schematic.page_terminals(), corner) != 0)
        return std::nullopt;
    CornerMove move{corner, wire_lock};
    if (!wire_lock)
        return move;
    // What holds one wire holds them all, or they would come apart.
    for (const Item& wire : schematic.wires()) {
        for (const WireEnd end : wire_ends(wire)) {
            const Point held = wire.points[end.vertex];
            // Looks for a wire whose end section runs from a held end to the corner. If that
            // section is vertical, both share x, and the corner may move along y alone. A
            // horizontal one fixes y, and a slanting one fixes neither.
            if (wire.points[end.neighbour] == corner && held != corner) {
                move.keeps_x_ |= held.x == corner.x;
                move.keeps_y_ |= held.y == corner.y;
            }
        }
    }
    return move;
}

Point CornerMove::constrained(Point to) const
{
    return {keeps_x_ ? corner_.x : to.x, keeps_y_ ? corner_.y : to.y};
}

std::vector<Point> CornerMove::moved_points(const Item& wire, Point to) const
{
    // Changes go into a copy while the tests read the wire's old points, so a vertex already moved
    // can't affect its neighbours.
    std::vector<Point> moved = wire.points;
    for (int vertex = 0; vertex < wire.point_count(); ++vertex) {
        const Point point = wire.points[vertex];
        const bool is_inner = vertex > 0 && vertex < wire.point_count() - 1;
        // With wire lock, inner neighbours follow to keep straight sections straight. Moving the
        // corner (10, 10) to (20, 10) takes a neighbour at (10, 50) to (20, 50), since it shares x
        // but not y. End points stay put, which is why begin fixes axes for them.
        const bool slides = wire_lock_ && is_inner &&
                            (wire.points[vertex - 1] == corner_ || wire.points[vertex + 1] == corner_);
        if (point == corner_ || slides)
            moved[vertex] = {point.x == corner_.x ? to.x : point.x, point.y == corner_.y ? to.y : point.y};
    }
    return moved;
}

std::vector<std::pair<Point, Point>> CornerMove::preview(const Schematic& schematic, Point to) const
{
    std::vector<std::pair<Point, Point>> sections;
    for (const Item& wire : schematic.wires()) {
        if (std::ranges::count(wire.points, corner_) == 0)
            continue;
        const std::vector<Point> moved = moved_points(wire, constrained(to));
        for (size_t end = 1; end < moved.size(); ++end) {
            if (moved[end - 1] != wire.points[end - 1] || moved[end] != wire.points[end])
                sections.emplace_back(moved[end - 1], moved[end]);
        }
    }
    return sections;
}

bool CornerMove::apply(Schematic& schematic, Point to) const
{
    const Point target = constrained(to);
    // Both the requested and the constrained position must be clear of junctions and wire
    // vertices. The check comes before any change, so a refused move leaves the schematic
    // untouched.
    for (const Point place : {to, target}) {
        if (has_junction(schematic, place) || has_wire_vertex(schematic.wires(), place))
            return false;
    }
    for (Item& wire : schematic.wires())
        wire.points = moved_points(wire, target);
    // A junction on the corner has to travel with it, or it would stay behind where the wires no
    // longer meet.
    if (has_junction(schematic, corner_)) {
        remove_junction(schematic, corner_);
        add_junction(schematic, target);
    }
    return true;
}

} // namespace tessel::circuit_editor
