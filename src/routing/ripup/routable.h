// The reasons for which the rip-up router refuses to start.
#pragma once

#include "database/design.h"
#include "routing/ripup/engine/store/profile.h"
#include "routing/ripup/exchange/exchange_files.h"

namespace tessel::ripup {

/// `data` and `profile` are the design as it was exported.
Result<> check_routable(const Design& design, const ExchangeData& data, const SrProfile& profile);

} // namespace tessel::ripup
