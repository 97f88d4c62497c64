// Where the terminals and the graphics of a placed symbol lie on its page.
#pragma once

#include "database/circuit.h"
#include "database/devices.h"

#include <span>

namespace tessel {

/// A device's terminals up to the first that has not been placed; the others neither show nor connect.
std::span<const DeviceTerminal> cir_placed_terminals(const DeviceRecord& device);

/// The positions of the placed terminals, in terminal order.
std::vector<Point> cir_terminal_positions(const CircuitSymbol& symbol, const DeviceRecord& device);

/// The device's graphics, turned and moved into place. In each free text, which is a part label, only the
/// placement of the symbol's quarter turn is flagged.
ItemList cir_symbol_graphics(const CircuitSymbol& symbol, const DeviceRecord& device);

} // namespace tessel
