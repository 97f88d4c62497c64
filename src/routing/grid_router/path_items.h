// Turns a path on the grid into tracks and vias.
#pragma once

#include "routing/grid_router/board.h"
#include "routing/grid_router/connection.h"

namespace tessel::grid_router {

/// The tracks, which end exactly on the connection's pads, and then the vias between them.
std::vector<LayerItem> path_items(const Path& path, const RouteEntry& route, const GridFrame& frame,
                                  const AutorouterSettings& settings);

} // namespace tessel::grid_router
