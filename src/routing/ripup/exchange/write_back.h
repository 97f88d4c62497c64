// Turns the exchange files of a finished run back into artwork and a route list.
#pragma once

#include "database/design.h"
#include "routing/ripup/exchange/exchange_files.h"
#include "routing/ripup/exchange/layer_plan.h"

namespace tessel::ripup {

struct RoutingResults {
    ArtworkLayers layers;
    RouteList unrouted;
    /// With any track widths that had to be added.
    SizesTable sizes;
};

/// `design` is the one that was exported.
RoutingResults sr_write_back(const Design& design, const LayerPlan& plan, ExchangeData data);

/// The size index for a track. A new width takes a free place in the table near the most similar one.
int track_size_for_width(SizesTable& sizes, int32_t width, const JobParameters& parameters);

} // namespace tessel::ripup
