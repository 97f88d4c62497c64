// The parts and wiring lists as a netlist for a Spice simulator.
#pragma once

#include "database/design.h"

namespace tessel {

/// One line for each part: its reference, its nets in pin order, its device's model and its value.
std::string spice_netlist(const Design& design, std::string_view job_name);

} // namespace tessel
