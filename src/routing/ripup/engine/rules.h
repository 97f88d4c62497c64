// What a routing step is run with: the clearances and necked widths, and the settings of its passes.
#pragma once

#include "database/router_settings.h"
#include "routing/ripup/engine/records.h"

#include <span>

namespace tessel::ripup {

struct SrRules {
    int32_t min_clearance = 10;
    int32_t necked_clearance = 10;
    int32_t profile_clearance = 50;
    int32_t necked_signal_width = 0;
    int32_t necked_power_width = 0;

    int32_t necked_width(NetKind kind) const
    {
        return kind == NetKind::power ? necked_power_width : necked_signal_width;
    }
};

/// The passes of one step.
struct SrPasses {
    std::span<const RouterPassSettings> records;
    int count = 0;

    /// The last record serves all further passes.
    const RouterPassSettings& operator[](int pass) const
    {
        return records[std::min<size_t>(pass, records.size() - 1)];
    }
};

} // namespace tessel::ripup
