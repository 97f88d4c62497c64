// The module that writes plot files for pen plotters.
#pragma once

#include <string_view>

namespace tessel {

void penplot_module(std::string_view argument);

} // namespace tessel
