// Checks a design's parts and wiring list, and makes the state that placement works on.
#pragma once

#include "layout/placement/state.h"
#include "platform/result.h"

namespace tessel::placement {

/// The reason for a failure is the whole report: the missing outlines or, if there are none, the bad pins.
Result<PlacementState> lay_prepare(const Design& design, const StatusLine& status = {});

} // namespace tessel::placement
