// Two small devices, and a schematic that has them in its library.
#pragma once

#include "schematic/editor/schematic.h"

namespace tessel {

/// "RES", prefix R: pins 1 and 2 at 200 left and right of the datum.
DeviceRecord sample_resistor();

/// "NAND", prefix IC, two gates with the pins 1, 2, 3 and 4, 5, 6: inputs at (-300, 100) and (-300, -100),
/// the output at (300, 0).
DeviceRecord sample_gate();

constexpr int sample_resistor_index = 0;
constexpr int sample_gate_index = 1;

/// A new circuit with nothing drawn.
circuit_editor::Schematic sample_schematic();

/// The points of each item.
std::vector<std::vector<Point>> points_of(const ItemList& list);

} // namespace tessel
