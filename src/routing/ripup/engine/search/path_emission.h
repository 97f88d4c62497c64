// From the closed cells of a finished search to tracks and vias with clean corners.
#pragma once

#include "routing/ripup/engine/search/search_frame.h"

namespace tessel::ripup {

/// The copper runs from the target to the start. Nothing when both pins lie in one cell and the track between
/// them would not be clear.
std::optional<Copper> cr_trace_back(const SrBoard& board, const CellMap& map, const SearchFrame& frame,
                                    Site target, const PinPair& pins, int32_t necked_width);

/// Where the middle one of three points would make a right-angled or 45-degree corner; itself if it does.
Point smoothed_corner(Point before, Point corner, Point after);

} // namespace tessel::ripup
