/*
 * Replaces a route entry by fixed copper that takes over its size and net code. In both
 * conversions the copper is added first and the entry removed last, because the tracks and the via
 * are built from a reference to that entry.
 */
#include "layout/artwork/route_conversion.h"

#include "layout/artwork/track_edits.h"

namespace tessel {
namespace {

constexpr int any_layer = 0;

ItemHeader header_for(const RouteEntry& route)
{
    return {.size_index = route.size_index, .net_code = route.net_code, .fixed = true};
}

int layer_for(const RouteEntry& route, RoutingLayers layers)
{
    // An end on layer 0 has no wish. With ends on 0 and 3 the track goes to 3; if both ends name a
    // layer, that of `a` wins.
    if (route.a.layer != any_layer)
        return route.a.layer;
    if (route.b.layer != any_layer)
        return route.b.layer;
    // A route 300 across and 100 up gets the primary layer; one of equal width and height gets the
    // secondary.
    const Box extent = Box::spanning(route.a.position, route.b.position);
    return extent.height() < extent.width() ? layers.primary : layers.secondary;
}

} // namespace

bool art_route_needs_via(const RouteEntry& route)
{
    return route.a.layer != any_layer && route.b.layer != any_layer && route.a.layer != route.b.layer;
}

void art_convert_route(ArtBoard& board, int route_index, RoutingLayers layers)
{
    const RouteEntry& route = board.routes()[route_index];
    art_add_track(board, layer_for(route, layers), {route.a.position, route.b.position}, header_for(route));
    board.remove_route(route_index);
}

void art_convert_route_through_via(ArtBoard& board, int route_index, Point via)
{
    const RouteEntry& route = board.routes()[route_index];
    art_add_track(board, route.a.layer, {route.a.position, via}, header_for(route));
    art_add_track(board, route.b.layer, {via, route.b.position}, header_for(route));
    art_add_via(board, via, header_for(route));
    board.remove_route(route_index);
}

} // namespace tessel
