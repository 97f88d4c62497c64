// The clearance check of the open job: prepares the artwork, runs the tracer and keeps its trace data.
#pragma once

#include "database/question.h"
#include "layout/checks/check_progress.h"
#include "platform/result.h"

namespace tessel {

/// Replaces the job's gap flags and trace data; after Escape the job has no trace data. Fails, with the text
/// of a report, when the power planes cannot be checked. `ask` is whether heat reliefs and antipads found off
/// the planes, which are checked as round pads, shall stay round pads.
Result<> chk_clearance_check(int clearance, const AskUser& ask, CheckProgress& progress);

} // namespace tessel
