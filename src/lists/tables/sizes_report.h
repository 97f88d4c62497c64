// The sizes and heat-relief tables as they are printed.
#pragma once

#include "database/sizes.h"

#include <string>
#include <string_view>

namespace tessel {

std::string sizes_report(std::string_view title, const SizesTable& sizes, const HeatReliefTable& reliefs,
                         bool metric);

} // namespace tessel
