// Whether a move or a via of a cost search keeps clear of the copper on the board, and at what price.
#pragma once

#include "routing/ripup/engine/search/pin_maps.h"
#include "routing/ripup/engine/search/search.h"
#include "routing/ripup/engine/search/search_frame.h"

namespace tessel::ripup {

struct Passage {
    /// False when the move can't be made at all.
    bool possible = false;
    bool necked = false;
    bool along_own_copper = false;
    /// In the order in which the mapper came upon them.
    CrossedRoutes crossed;
};

class MoveChecker {
public:
    /// Fills the pin maps and the mapper's cache for the frame's window. Nothing may be added to the board or
    /// taken from it while this lives.
    MoveChecker(SrBoard& board, PinMaps& pin_maps, const RoutingGrid& grid, const SearchFrame& frame,
                const SearchRequest& request, const PassCosts& costs, int32_t necked_width);

    /// The move from a cell, whose board point is `from`, to its neighbour.
    Passage cr_check_move(const Site& site, Point from, Direction direction) const;
    bool cr_check_via(Point at) const;

private:
    Passage ask_mapper(int layer, Point from, Point to, bool necked) const;
    bool may_cross(int slot) const;

    const SrBoard& board_;
    const PinMaps& pin_maps_;
    RoutingGrid grid_;
    const SearchFrame& frame_;
    const SearchRequest& request_;
    OwnCopper own_;
    int32_t net_width_;
    int32_t necked_width_;
    bool may_neck_;
    Hold firmest_crossable_;
};

} // namespace tessel::ripup
