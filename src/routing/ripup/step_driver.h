// Runs the rip-up router's eight steps as the job's settings say.
#pragma once

#include "database/parameters.h"
#include "routing/ripup/engine/engine.h"

namespace tessel::ripup {

/// As the status bar shows it.
const char* step_name(RouterStep step);

/// From the step's start pass on; none for the two pattern steps.
SrPasses passes_of_step(const RouterParameters& router, RouterStep step);

/// Ends with the first step that fails or is stopped. `entering` is told of each step before it runs.
SrStatus run_steps(SrEngine& engine, const JobParameters& parameters,
                   const std::function<void(RouterStep)>& entering);

} // namespace tessel::ripup
