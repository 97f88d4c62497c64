// The master parameters file as the user meets it: the start of every new job, and the System Defaults.
#pragma once

#include "database/parameters.h"

#include <functional>

namespace tessel {

/// Nothing after it has told the user why the file can't be read.
std::optional<JobParameters> load_master_parameters();

/// Loads the file into the working parameters, which no job uses meanwhile, runs `edit` on them, and saves
/// whatever it changed. When that isn't possible the user is told that nothing was saved.
void edit_master_parameters(const std::function<void(JobParameters&)>& edit);

} // namespace tessel
