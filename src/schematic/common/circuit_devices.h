// Keeps a circuit's list of used devices in step with its symbols and with the job device library.
#pragma once

#include "database/circuit.h"
#include "database/device_lookup.h"
#include "platform/result.h"

namespace tessel {

/// Removes the entries that no symbol uses.
void cir_purge_devices(Circuit& circuit);

/// Looks every used device up by its exact name. Afterwards each symbol has a pin for every terminal of its
/// device. A failure's reason is the report of the missing names; see `cir_show_binding_report`.
Result<> cir_bind_devices(Circuit& circuit, const DeviceLibrary& library);

/// The device of a symbol of a bound circuit.
const DeviceRecord& cir_symbol_device(const Circuit& circuit, const DeviceLibrary& library,
                                      const CircuitSymbol& symbol);

} // namespace tessel
