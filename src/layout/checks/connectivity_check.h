// The connectivity checker of the open job: every net's pins must lie in one group of the last trace, and
// that group must hold nothing else.
#pragma once

#include "layout/checks/check_progress.h"
#include "platform/result.h"

namespace tessel {

/// Replaces the job's short-circuit flags and returns the report, which is empty when the copper matches the
/// wiring list. Fails when the job has no trace data.
Result<std::string> chk_connectivity_check(CheckProgress& progress);

} // namespace tessel
