// File/Delete/Circuit Macro File, of the start menu and the job menu.
#pragma once

namespace tessel {

void tessel_delete_circuit_macros();

} // namespace tessel
