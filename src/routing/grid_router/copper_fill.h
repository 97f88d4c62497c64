// Floods the area inside a boundary with a mesh of copper lines.
#pragma once

#include "platform/progress.h"
#include "routing/grid_router/fill_picking.h"

namespace tessel::grid_router {

/// The items of the fill, for the fill layer: all that can be reached from the datum without coming too close
/// to other nets, to the board's edge or to the boundary. The board is not changed. The progress is told when
/// the flood begins and when it is complete.
Result<ItemList> fill_start(const Board& board, const ItemList& boundary, const FillDatum& datum,
                            Progress& progress);

} // namespace tessel::grid_router
