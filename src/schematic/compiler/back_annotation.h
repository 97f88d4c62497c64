// Renumbers a circuit's symbols and pins after gates and pins were swapped on the board.
#pragma once

#include "database/circuit.h"
#include "database/devices.h"
#include "database/parts.h"
#include "database/swap_record.h"

namespace tessel {

/// The circuit must be bound to the library. Returns the report of the swaps that could not be made and the
/// parts that have no symbol, which is empty when there are none.
std::string cir_apply_swaps(Circuit& circuit, const DeviceLibrary& library, const PartPrefixTable& prefixes,
                            const PartList& parts, const SwapList& swaps);

} // namespace tessel
