// Lays the pads of the placed parts onto the copper layers.
#pragma once

#include "database/design.h"
#include "platform/progress.h"

namespace tessel {

/// A pad is left out where one of its kind already lies, so a second run adds nothing.
void dig_partpads(Design& design, Progress& progress);

} // namespace tessel
