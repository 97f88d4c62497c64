// The module that writes the job's Spice netlist to a file of the user's choice.
#pragma once

#include <string_view>

namespace tessel {

void tsspice_module(std::string_view argument);

} // namespace tessel
