// The schematic editor as a module of the suite.
#pragma once

#include <string_view>

namespace tessel {

void cir_module(std::string_view argument);

} // namespace tessel
