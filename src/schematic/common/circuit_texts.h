// What the texts of symbols and signal names say and where they go, for the screen, the printer and the
// plotter.
#pragma once

#include "database/circuit.h"
#include "database/devices.h"

namespace tessel {

/// A horizontal text, centred on a point.
struct CentredText {
    std::string text;
    Point centre;
    int height = 0;

    bool operator==(const CentredText&) const = default;
};

/// "R12", or "Rnnn" while the symbol is not allocated.
std::string cir_symbol_reference(const CircuitSymbol& symbol, const DeviceRecord& device);

/// The texts that a symbol shows: each terminal's name and pin number, then the reference, then the value.
std::vector<CentredText> cir_symbol_texts(const CircuitSymbol& symbol, const DeviceRecord& device);

CentredText cir_signal_name_text(const Circuit& circuit, const CircuitSignalName& name);

/// Where the text starts when it is drawn in the fixed-pitch vector font.
Point cir_text_origin(const CentredText& text);

} // namespace tessel
