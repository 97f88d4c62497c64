// Naming wires, and picking, moving and deleting the names.
#pragma once

#include "schematic/editor/schematic.h"

#include <functional>

namespace tessel::circuit_editor {

bool is_wire_named(const Schematic& schematic, int wire);

/// Ties a name to the wire's vertex nearest to the click and puts its text beside the click, on the grid.
void name_wire(Schematic& schematic, int wire, const std::string& name, Point click,
               const std::function<Point(Point)>& snap);

/// The name with its first number one higher, "A9B" to "A10B"; nothing when that would be too long.
std::optional<std::string> incremented_name(const std::string& name);

/// The name whose text is nearest; null when none is in reach.
CircuitSignalName* pick_signal_name(Schematic& schematic, Point click);

void move_signal_name(const Schematic& schematic, CircuitSignalName& name, Point text_centre);
void delete_signal_name(Schematic& schematic, const CircuitSignalName& name);

} // namespace tessel::circuit_editor
