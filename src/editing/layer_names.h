// What an artwork layer is used for, in words.
#pragma once

#include "database/parameters.h"

#include <string>

namespace tessel {

/// "Drilled Pads", "Copper", "Silk Screen" or "VCC Power Plane"; empty for a layer without a use.
std::string view_layer_name(int layer, const JobParameters& parameters);

} // namespace tessel
