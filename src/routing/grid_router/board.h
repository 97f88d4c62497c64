// What the two-layer router and the copper fill work on.
#pragma once

#include "database/design.h"

#include <span>

namespace tessel::grid_router {

/// Refers to a design, or to the blocks that a module has checked out.
struct Board {
    const JobParameters& parameters;
    const ItemList& profile;
    std::span<ItemList, layer_count> layers;
    RouteList& routes;

    static Board of(Design& design)
    {
        return {design.parameters, design.profile, design.layers, design.routes};
    }
};

struct LayerItem {
    int layer = 0;
    Item item{};
};

} // namespace tessel::grid_router
