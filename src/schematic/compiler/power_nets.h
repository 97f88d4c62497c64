// The nets of the devices' power pins, which are not drawn but join by name.
#pragma once

#include "schematic/compiler/compilation.h"

namespace tessel::circomp {

/// Adds a net for each name that a power pin has, and enters the names among the job's power names.
/// When there are too many for that, it returns false and adds none.
bool circomp_make_power_nets(Compilation& compilation);

/// Each signal that has one of the job's power names becomes that power net, or part of it.
void circomp_merge_power_nets(Compilation& compilation);

} // namespace tessel::circomp
