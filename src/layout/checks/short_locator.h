// Finds the places at which the copper of nets that should be apart is joined.
#pragma once

#include "database/trace_data.h"
#include "layout/checks/check_progress.h"

#include <span>
#include <vector>

namespace tessel {

/// `nets` holds the pin positions of each net that lies in `group`; the group's other pads count as one more
/// net. The points may repeat. There are none after Escape, or when no single cut would part a net from the
/// others.
std::vector<Point> chk_locate_shorts(const TraceGroup& group, std::span<const std::vector<TracePad>> nets,
                                     CheckProgress& progress);

} // namespace tessel
