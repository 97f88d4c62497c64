// Loads the rip-up router's engine with what the exchange files hold.
#pragma once

#include "platform/progress.h"
#include "routing/ripup/engine/engine.h"
#include "routing/ripup/exchange/exchange_files.h"
#include "routing/ripup/exchange/layer_plan.h"

namespace tessel::ripup {

/// The engine's pinstacks are the file's padstacks, in order. The first failure ends the load.
SrStatus sr_load_files(SrEngine& engine, const ExchangeData& data, const JobParameters& parameters,
                       const LayerPlan& plan, Progress& progress);

} // namespace tessel::ripup
