// The command scripts that the external router runs.
#pragma once

#include "routing/specctra/work_files.h"

namespace tessel::cct {

/// Routes the board and saves the outcome.
std::string command_script(const CctSettings& settings, const CctWorkFiles& files);

/// Only saves, for the end of an interactive run.
std::string manual_save_script(const CctWorkFiles& files);

} // namespace tessel::cct
