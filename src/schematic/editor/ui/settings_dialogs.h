// The dialogs for a circuit's sheets, sizes and colours, and for what is printed of it.
#pragma once

#include "database/circuit.h"

namespace tessel::circuit_editor {

/// True when anything but the page sizes has changed.
bool edit_circuit_setup(CircuitHeader& header);

/// Edits the job's circuit print settings; true when any has changed.
bool cir_edit_print_features();

} // namespace tessel::circuit_editor
