// Moving a corner or a junction with all the wires that meet there.
#pragma once

#include "schematic/editor/schematic.h"

namespace tessel::circuit_editor {

/// With the wire lock on, horizontal and vertical legs at the corner stay so: the far vertex of a leg
/// slides along, unless it is the end of its wire, which holds the corner on the leg's line instead.
class CornerMove {
public:
    /// Nothing for a corner on a terminal, which belongs to its symbol.
    static std::optional<CornerMove> begin(const Schematic& schematic, Point corner, bool wire_lock);

    /// The sections that would change, as they would then lie.
    std::vector<std::pair<Point, Point>> preview(const Schematic& schematic, Point to) const;

    /// False, with nothing changed, when the corner would land on a junction or a vertex.
    bool apply(Schematic& schematic, Point to) const;

private:
    CornerMove(Point corner, bool wire_lock) : corner_(corner), wire_lock_(wire_lock) {}

    Point constrained(Point to) const;
    std::vector<Point> moved_points(const Item& wire, Point to) const;

    Point corner_;
    bool wire_lock_;
    bool keeps_x_ = false;
    bool keeps_y_ = false;
};

} // namespace tessel::circuit_editor
