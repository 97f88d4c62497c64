// The clearance check of the open job: prepares the artwork, runs the tracer and keeps its trace data.
#pragma once

#include "database/question.h"
#include "layout/checks/check_progress.h"
#include "platform/result.h"

namespace tessel {

constexpr int least_check_clearance = 1;
constexpr int greatest_check_clearance = 500;

constexpr bool chk_is_valid_clearance(int clearance)
{
    return clearance >= least_check_clearance && clearance <= greatest_check_clearance;
}

/// Replaces the job's gap flags and trace data; after Escape the job has no trace data. Fails, with the text
/// of a report, when the power planes cannot be checked. `ask` is whether heat reliefs and antipads found off
/// the planes, which are checked as round pads, shall stay round pads.
Result<> chk_clearance_check(int clearance, const AskUser& ask, CheckProgress& progress);

} // namespace tessel
