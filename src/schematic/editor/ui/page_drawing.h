// Draws a schematic page, in the view or on paper, and the single features that modes highlight.
#pragma once

#include "database/parameters.h"
#include "graphics/colours.h"
#include "schematic/editor/schematic.h"

namespace tessel::circuit_editor {

/// The colours that a circuit's settings choose from.
std::array<ColourIndex, 7> editor_colours();
ColourIndex editor_colour(int choice);

/// Sizes with which the general item drawing shows junction dots, thin wires and buses.
JobParameters drawing_sizes(const CircuitHeader& header);

void draw_page_on_screen(const Schematic& schematic);
void draw_page_on_paper(const Schematic& schematic, int page, const CircuitPrintSettings& settings);

void draw_highlighted(const Schematic& schematic, const CircuitSymbol& symbol);
void draw_highlighted(const Schematic& schematic, const CircuitSignalName& name);
void draw_highlighted(const Schematic& schematic, const Item& wire);

} // namespace tessel::circuit_editor
