// Sends the open job to the external router and takes its routes back. A failure is one that stopped the work
// before it was done; whatever else is wrong is in the report. `version` is this program's.
#pragma once

#include "routing/specctra/report.h"
#include "routing/specctra/work_files.h"

namespace tessel {

/// Writes the design file and the two scripts.
Result<> cct_export(const CctWorkFiles& files, std::string_view version, CctReport& report);

/// Replaces the job's copper by that of the routes file, unless that is not whole.
Result<> cct_import(const CctWorkFiles& files, std::string_view version, CctReport& report);

} // namespace tessel
