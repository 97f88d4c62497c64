// The wires and junctions of a page. Every edit here keeps the signal names on their vertices.
#pragma once

#include "schematic/editor/schematic.h"

namespace tessel::circuit_editor {

struct WireEnd {
    int vertex = 0;
    int neighbour = 0;
};
/// Both ends, or none of a wire that has fewer than two points.
std::vector<WireEnd> wire_ends(const Item& wire);
int count_wire_ends(const Schematic& schematic, Point at);
bool has_wire_vertex(const ItemList& wires, Point at);
bool is_bus(const Item& wire);

bool has_junction(const Schematic& schematic, Point at);
/// Does nothing where there is one already.
void add_junction(Schematic& schematic, Point at);
void remove_junction(Schematic& schematic, Point at);

/// Removes a wire with its name, and nothing else.
void erase_wire(Schematic& schematic, int wire);

/// Removes a wire; junctions at its ends that are no longer needed go too, and what they parted is joined.
void delete_connection(Schematic& schematic, int wire);

/// Removes repeated points and those in the middle of a straight run; a wire that shrinks to a point goes.
void clean_wire(Schematic& schematic, int wire);

/// Cuts a wire in two at a point of one section and puts a junction there; nothing happens at its ends.
/// The second half follows the first in the list. True when the wire was cut.
bool split_wire(Schematic& schematic, int wire, int section, Point at);

/// Inserts a corner into a section; false when the wire has all the points that it can hold.
bool add_corner(Schematic& schematic, int wire, int section, Point at);

/// False for the end of a wire. A corner under a junction stays too, but without complaint.
bool delete_corner(Schematic& schematic, int wire, int vertex);

void toggle_bus_width(Item& wire);

} // namespace tessel::circuit_editor
