// The running placement editor, which its modes share. A mode edits the state and redraws; what it wants to
// stand out it puts into the `Emphasis`, which therefore survives a pan, a zoom or a resize.
#pragma once

#include "layout/placement/gates.h"
#include "layout/placement/ui/colours.h"
#include "layout/placement/ui/placement_bar.h"

namespace tessel::placement {

struct Emphasis {
    std::optional<int> bold_part{};
    /// The part whose nets are drawn in `nets_colour`.
    std::optional<int> nets_of{};
    ColourItem nets_colour = ColourItem::hilite_signals;
    /// Its signal nets show even while Show Signals is off.
    bool highlight = false;
    /// Drawn over the parts.
    std::function<void()> overlay{};
};

/// A part that follows the pointer. The part itself changes only when it is dropped.
struct Drag {
    int part = 0;
    Orientation orientation = 0;
};

struct PlacementEditor {
    explicit PlacementEditor(PlacementState prepared);

    PlacementState state;
    PlacementColours colours;
    PlacementBar bar;
    Emphasis emphasis;
    std::optional<Drag> drag;
    /// Loaded for the first swap.
    std::optional<SwapData> swap_data;
    bool fixed_message_shown = false;

    /// Replaces the emphasis and redraws.
    void emphasise(Emphasis wanted);

    /// "IC1"
    std::string reference(int part) const;
};

void lay_show_part_in_bar(PlacementEditor& editor, int part);

/// Rings, and holds the message in the prompt pane long enough to be read.
void lay_complain(std::string_view message, int tenths_of_a_second = 20);

} // namespace tessel::placement
