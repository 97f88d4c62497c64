/*
 * Maintains the two-step link from a symbol to its library device: the symbol holds an index into
 * the circuit's device list, and that entry holds an index into the library. Purging renumbers the
 * first index, and binding fills in the second.
 */
#include "schematic/common/circuit_devices.h"

#include <algorithm>

namespace tessel {

namespace {

/// The device may have been replaced by one with more terminals since the symbol was placed.
void extend_pins(CircuitSymbol& symbol, const DeviceRecord& device)
{
    // Starts after the pins that exist, so those keep their numbers. An unallocated symbol gets 0
    // for each new pin.
    for (int terminal = static_cast<int>(symbol.pins.size()); terminal < device.terminal_count(); ++terminal)
        symbol.pins.push_back(symbol.part_number != 0 ? device.pin(symbol.gate, terminal) : 0);
}

} // namespace

void cir_purge_devices(Circuit& circuit)
{
    // Going backwards, an erase moves only entries already dealt with. When entry 1 goes, symbols
    // of device 2 are changed to device 1.
    for (int index = static_cast<int>(circuit.devices.size()) - 1; index >= 0; --index) {
        if (std::ranges::find(circuit.symbols, index, &CircuitSymbol::device) != circuit.symbols.end())
            continue;
        circuit.devices.erase(circuit.devices.begin() + index);
        for (CircuitSymbol& symbol : circuit.symbols) {
            if (symbol.device > index)
                --symbol.device;
        }
    }
}

Result<> cir_bind_devices(Circuit& circuit, const DeviceLibrary& library)
{
    std::vector<std::string> missing;
    for (CircuitDevice& device : circuit.devices) {
        if (const auto index = cir_find_device(library, device.name))
            device.library_index = *index;
        else
            missing.push_back(device.name);
    }
    // All missing names are collected before failing. Pins can't be extended earlier, since that
    // needs every library index.
    if (!missing.empty())
        return Failure{cir_missing_devices_report(missing)};
    for (CircuitSymbol& symbol : circuit.symbols)
        extend_pins(symbol, cir_symbol_device(circuit, library, symbol));
    return {};
}

const DeviceRecord& cir_symbol_device(const Circuit& circuit, const DeviceLibrary& library,
                                      const CircuitSymbol& symbol)
{
    // The reference points into the library, so it is good only while the library keeps that
    // record in place.
    return library[circuit.devices[symbol.device].library_index];
}

} // namespace tessel
