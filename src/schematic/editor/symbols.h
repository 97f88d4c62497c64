// Placing, picking, moving, turning and deleting symbols.
#pragma once

#include "geometry/orientation.h"
#include "schematic/editor/schematic.h"

namespace tessel::circuit_editor {

/// Appends an unallocated symbol of a device of the library, with the device's default value.
CircuitSymbol& place_symbol(Schematic& schematic, int library_index, Point at);

/// The symbol whose datum is nearest; null when none is in reach.
CircuitSymbol* pick_symbol(Schematic& schematic, Point click);

void delete_symbol(Schematic& schematic, const CircuitSymbol& symbol);

/// These three take the wire ends on the symbol's terminals along. They change nothing, and give false,
/// when a terminal would land on a junction or on a terminal of another symbol.
bool move_symbol(Schematic& schematic, CircuitSymbol& symbol, Point to);
bool rotate_symbol(Schematic& schematic, CircuitSymbol& symbol);
bool flip_symbol(Schematic& schematic, CircuitSymbol& symbol);

/// One more quarter turn, with the mirror kept.
Orientation turned_once(Orientation orientation);

/// The last leg of a wire on a terminal, which stretches while the symbol is dragged.
struct AttachedLeg {
    Point terminal_offset; // From the datum, as the symbol lies.
    Point fixed_end;
};
std::vector<AttachedLeg> attached_legs(const Schematic& schematic, const CircuitSymbol& symbol);

/// The nearest terminal, when the cursor is close enough to it at this zoom level.
std::optional<Point> snap_to_terminal(const Schematic& schematic, Point cursor, int zoom);

} // namespace tessel::circuit_editor
