// What a click means to the copper fill: its datum, or a fill to delete.
#pragma once

#include "platform/result.h"
#include "routing/grid_router/board.h"

namespace tessel::grid_router {

/// Where a fill starts, and the copper that it is to join. Both items are copies, since the layers may be
/// edited before the fill is started.
struct FillDatum {
    Point at{};
    Item picked{}; ///< What was clicked on: the one earlier fill that the new one may join.
    Item item{};   ///< The copper whose net the fill belongs to: the picked item or a track that ends there.
};

/// The nearest vertex on the drilled layer or the fill layer, else the click itself if a line is near. A
/// track on the fill layer that has a vertex exactly at a picked vertex gives the fill its net.
std::optional<FillDatum> fill_pick_datum(const Board& board, Point click);

/// The items from `first` up to, but not including, `end`.
struct ItemRange {
    int first = 0;
    int end = 0;

    bool contains(int item) const { return item >= first && item < end; }
};

/// All items of the fill to which the fill item `item` belongs.
ItemRange whole_fill(const ItemList& layer, int item);

Result<ItemRange> fill_at(const ItemList& layer, Point click);

} // namespace tessel::grid_router
