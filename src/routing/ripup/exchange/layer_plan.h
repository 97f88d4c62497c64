// What each artwork layer, and each item on it, is to the rip-up router.
#pragma once

#include "database/parameters.h"

namespace tessel::ripup {

/// The artwork layers to which the router's layer settings belong, in order: the first six of signal copper.
std::vector<int> copper_layers(const PlaneAssignment& planes);

/// Every other pad of the artwork is a pin without a net to the router.
bool is_via_of_a_net(const Item& item, int artwork_layer);

struct LayerPlan {
    explicit LayerPlan(const JobParameters& parameters);

    /// By routing layer.
    std::vector<int> artwork_layers;
    std::vector<RoutingDirection> directions;
    /// The artwork layers that are power planes.
    std::vector<int> plane_layers;
    PlaneAssignment uses;

    bool is_routed(int artwork_layer) const;
    /// The layer on which the engine must know of this layer's copper; nothing for planes and silk screens.
    std::optional<int> engine_layer(int artwork_layer) const;
    int artwork_layer_of(int layer_in_engine) const;

    /// Whether a run hands the item over to the router, which may move or drop it. All others stay as they
    /// are.
    bool router_takes_over(const Item& item, int artwork_layer) const;
};

} // namespace tessel::ripup
