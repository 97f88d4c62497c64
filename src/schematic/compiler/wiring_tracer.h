// Turns the wires of all pages into nets. On a page pins join by their wires; across pages and through
// buses they join by signal name alone.
#pragma once

#include "schematic/compiler/compilation.h"

namespace tessel::circomp {

/// Adds the unnamed nets and then the named ones. A failure's reason is the report of all naming errors.
Result<> circomp_trace_wiring(Compilation& compilation);

} // namespace tessel::circomp
