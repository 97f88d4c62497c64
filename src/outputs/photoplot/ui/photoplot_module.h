// File/Outputs/Gerber Photoplot.
#pragma once

#include <string_view>

namespace tessel {

void phoplot_module(std::string_view argument);

} // namespace tessel
