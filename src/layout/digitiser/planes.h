// Builds power planes. A plane is solid copper, so its layer holds only what is taken away: a heat relief at
// each pad of its own net and an antipad at every other drilled pad.
#pragma once

#include "database/design.h"
#include "platform/progress.h"

#include <span>

namespace tessel {

/// The layers assigned to a power net that has a name; at most eight.
std::vector<int> dig_plane_layers(const JobParameters& parameters);

/// Replaces all that these layers hold, going by the pads on the drilled layer.
void dig_power_planes(Design& design, std::span<const int> layers, Progress& progress);

} // namespace tessel
