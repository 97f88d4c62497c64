// The file form of a circuit macro: a piece of schematic, with its devices, to be pasted into any job.
#pragma once

#include "platform/result.h"
#include "schematic/editor/schematic.h"

#include <string_view>

namespace tessel::circuit_editor {

struct CircuitMacro {
    Point size;         // Of the region that it was cut from.
    Schematic contents; // See `cut_out_region`.
};

Result<> cir_macro_write(const CircuitMacro& macro, const std::string& path);

/// A failure's reason says only whether the bytes are no macro at all or a damaged one.
Result<CircuitMacro> macro_from_bytes(std::string_view bytes);

} // namespace tessel::circuit_editor
