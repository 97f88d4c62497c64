// The clearance and connectivity tracer: joins touching copper into groups and flags where two groups come
// too close.
#pragma once

#include "database/error_flags.h"
#include "database/parameters.h"
#include "database/trace_data.h"
#include "layout/checks/check_progress.h"

#include <optional>

namespace tessel {

/// Adds the gap flags and returns the groups; nothing when Escape was pressed.
std::optional<TraceData> chk_run_tracer(const ArtworkLayers& layers, const JobParameters& parameters,
                                        int clearance, ErrorFlags& flags, CheckProgress& progress);

} // namespace tessel
