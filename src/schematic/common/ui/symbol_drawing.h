// Draws the graphics and the texts of circuit symbols in the current colour, in the view or on a page.
#pragma once

#include "schematic/common/circuit_texts.h"

namespace tessel {

void cir_draw_symbol_graphics(const CircuitSymbol& symbol, const DeviceRecord& device);

/// On the screen the terminals are marked too.
void cir_draw_symbol_texts(const CircuitSymbol& symbol, const DeviceRecord& device);

void cir_draw_text(const CentredText& text);

} // namespace tessel
