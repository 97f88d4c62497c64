// A part that follows the pointer, with its pads and its dynamic links.
#pragma once

#include "editing/ui/input.h"
#include "layout/placement/ui/editor.h"

namespace tessel::placement {

struct Drop {
    ViewInput input;
    Orientation orientation;
};

/// Lets the part follow the pointer until a click or a command.
Drop lay_drag_part(PlacementEditor& editor, int part, Orientation orientation);

/// The R key: turns the part that is being dragged, if any.
void lay_key_rotate(PlacementEditor& editor);

} // namespace tessel::placement
