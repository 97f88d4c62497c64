// Describes a job's board in the terms of the rip-up router's exchange files.
#pragma once

#include "database/design.h"
#include "routing/ripup/engine/store/profile.h"
#include "routing/ripup/exchange/exchange_files.h"
#include "routing/ripup/exchange/layer_plan.h"

namespace tessel::ripup {

ExchangeData sr_export(const Design& design, const LayerPlan& plan);

/// The board's edge and its keep-outs, without the rout path.
SrProfile profile_segments(const ItemList& profile);

} // namespace tessel::ripup
