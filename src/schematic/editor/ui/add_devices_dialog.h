// The dialog in which devices and macros are chosen for the parts tray.
#pragma once

#include "database/circuit.h"

namespace tessel::circuit_editor {

/// The chosen ones, in the order offered; none after Cancel.
std::vector<TrayEntry> choose_tray_entries(std::vector<TrayEntry> candidates);

} // namespace tessel::circuit_editor
