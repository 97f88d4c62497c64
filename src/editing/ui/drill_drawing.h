// The printed drill drawing: a symbol on every hole, one for each diameter, and a legend of them.
#pragma once

#include "database/item.h"

namespace tessel {

/// Draws the holes of the drilled layer's pads. The legend, if asked for, stands to the right of them and of
/// the board.
void view_draw_drill_legend(const ItemList& drilled_pads, const ItemList& profile, bool with_legend);

} // namespace tessel
