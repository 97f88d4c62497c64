// Which nets are highlighted, and the three ways of choosing them.
#pragma once

#include "layout/artwork/art_board.h"

#include <map>
#include <string>

namespace tessel {

/// The colour of each highlighted net, by net code. A net's items are looked up whenever they are drawn, so
/// no edit can leave a highlight pointing at the wrong thing.
using NetHighlights = std::map<int, int>;

/// What to tell the user about a choice.
struct HighlightOutcome {
    std::string prompt{};
    bool bell = false;
    std::optional<Point> centre{}; ///< A part on the net, for the view to go to.
};

/// Highlights the net under a click, or restores it if it is highlighted.
HighlightOutcome art_toggle_picked_net(NetHighlights& highlights, const ArtBoard& board, Point at,
                                       int colour);

/// Highlights the net of a pin such as "IC1.7".
HighlightOutcome art_highlight_by_pin(NetHighlights& highlights, const ArtBoard& board, std::string_view pin,
                                      int colour);

/// Highlights or restores each net whose name matches; '?' stands for one character and '*' for the rest.
/// There is an outcome for each of them, in the order in which they are to be told.
std::vector<HighlightOutcome> art_highlight_by_name(NetHighlights& highlights, const ArtBoard& board,
                                                    std::string_view pattern, int colour);

} // namespace tessel
