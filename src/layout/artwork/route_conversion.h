// Turning an entry of the route list into straight tracks, to be routed by hand. The routers leave these
// alone.
#pragma once

#include "layout/artwork/art_board.h"
#include "layout/artwork/art_picking.h"

namespace tessel {

/// Whether its ends lie on two different layers.
bool art_route_needs_via(const RouteEntry& route);

/// One track, on the layer that an end asks for; else on the primary layer if it runs more across than up.
void art_convert_route(ArtBoard& board, int route_index, RoutingLayers layers);

/// A track from each end, on that end's layer, to a via.
void art_convert_route_through_via(ArtBoard& board, int route_index, Point via);

} // namespace tessel
