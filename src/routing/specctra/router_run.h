// One run of the external router. It may outlast the dialog that started it, and even its job.
#pragma once

#include "platform/process.h"
#include "routing/specctra/work_files.h"

namespace tessel {

enum class CctRunMode { batch, interactive };

struct CctRouterRun {
    ChildProcess process;
    CctRunMode mode;
    CctWorkFiles files;
    int job_serial; // Of the job that was exported.
};

/// The files must have been exported. A batch run first removes the routes of the run before.
Result<CctRouterRun> cct_start_router(const std::string& program, const CctWorkFiles& files, CctRunMode mode);

/// Whether the routes of a batch run that has ended may go into the open job unasked.
Result<> cct_check_ended_run(CctRouterRun& run);

} // namespace tessel
