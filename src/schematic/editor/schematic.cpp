/*
 * Resolves symbols to their devices and to the positions of their terminals on the page. The
 * terminals are worked out from symbol and device at each call and not stored, so they follow a
 * moved or turned symbol without any update.
 */
#include "schematic/editor/schematic.h"

#include "schematic/common/circuit_devices.h"
#include "schematic/common/symbol_geometry.h"

#include <algorithm>

namespace tessel::circuit_editor {

const DeviceRecord& Schematic::device_of(const CircuitSymbol& symbol) const
{
    return cir_symbol_device(circuit, library, symbol);
}

std::vector<Point> Schematic::terminals_of(const CircuitSymbol& symbol) const
{
    return cir_terminal_positions(symbol, device_of(symbol));
}

std::vector<Point> Schematic::page_terminals() const
{
    std::vector<Point> terminals;
    for (const CircuitSymbol& symbol : circuit.symbols) {
        if (symbol.page == page)
            std::ranges::copy(terminals_of(symbol), std::back_inserter(terminals));
    }
    return terminals;
}

} // namespace tessel::circuit_editor
