// Finding things on the checked-out artwork: what lies exactly on a point, and what a click meant.
// These go by `data_set_blocks()`, so they serve the routers as well as the artwork editor.
#pragma once

#include "editing/picking.h"

#include <optional>
#include <vector>

namespace tessel {

using PickHits = std::vector<PickHit>;
using KindTest = bool (*)(ItemKind);

/// Every point of the layer's items of these kinds that lies exactly on `at`, in list order.
PickHits art_collect_at_point(int layer, Point at, KindTest wanted);

/// For a hit on the drilled layer. Unlike `is_via`, it may be one of several points of its item.
bool art_is_via_point(const PickHit& hit);

/// The nearest line vertex of one layer, unless a pad of the other is nearer still.
std::optional<PickHit> art_pick_node(int track_layer, int pad_layer, Point at);

struct RoutingLayers {
    int primary = top_layer;
    int secondary = bottom_layer;

    int other_than(int layer) const { return layer == primary ? secondary : primary; }
};

/// Among equals the primary layer's vertex wins, but the secondary layer's section.
std::optional<PickHit> art_pick_routing_vertex(RoutingLayers layers, Point at);
std::optional<PickHit> art_pick_routing_section(RoutingLayers layers, Point at);

/// The index of the route list entry whose line passes nearest.
std::optional<int> art_pick_route(Point at);

/// A section on the first layer that has one near, unless a line vertex is nearer still.
std::optional<PickHit> art_pick_line(Point at);

/// The net code, which may be 0, of the line on any layer that was clicked; failing that, of the connection.
std::optional<int> art_pick_net(Point at);

} // namespace tessel
