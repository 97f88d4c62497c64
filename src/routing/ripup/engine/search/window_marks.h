// What routed copper does to the idle cells of a search: its gravity draws new tracks alongside, and the
// searched net's own tracks close the edges by which a path would meet them at a sharp angle.
#pragma once

#include "routing/ripup/engine/search/search.h"
#include "routing/ripup/engine/search/search_frame.h"

namespace tessel::ripup {

void cr_mark_window(CellMap& map, const SrBoard& board, const SearchFrame& frame, const PassCosts& costs,
                    const SearchRequest& request);

} // namespace tessel::ripup
