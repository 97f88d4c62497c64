// File/Outputs/Drill Data Production.
#pragma once

#include <string_view>

namespace tessel {

void driltape_module(std::string_view argument);

} // namespace tessel
