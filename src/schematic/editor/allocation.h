// Gives symbols their part references and package sections. Which numbers and sections are taken is always
// read from the symbols themselves, so there is no second record to fall out of step.
#pragma once

#include "platform/progress.h"
#include "platform/result.h"
#include "schematic/editor/schematic.h"

#include <string_view>

namespace tessel::circuit_editor {

/// Fills the lowest-numbered package of the same device and value that has room, else starts one with the
/// lowest free number. Fails when the prefix has run out of numbers.
Result<> cir_auto_alloc_symbol(Schematic& schematic, CircuitSymbol& symbol);

/// Allocates all that are left: page by page, in columns from the left and in each from the top. Stops at
/// the first failure.
Result<> cir_auto_alloc_all(Schematic& schematic, Progress& progress);

/// Allocates to a typed reference, "U3", or to the section of it that has a pin, "U3.4".
Result<> cir_key_alloc(Schematic& schematic, CircuitSymbol& symbol, const std::string& reference);

/// The symbol keeps its section and its pins, which don't show while it has no number.
void cir_dealloc_symbol(CircuitSymbol& symbol);

/// All sections of a package share one value.
void set_symbol_value(Schematic& schematic, CircuitSymbol& symbol, const std::string& value);

/// The first symbol, on any page, of a typed reference with or without a pin; null when there is none.
const CircuitSymbol* find_symbol(const Schematic& schematic, std::string_view reference);

} // namespace tessel::circuit_editor
