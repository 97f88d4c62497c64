// The picture of the placement: profile, rat's nest, outlines, pads and references.
#pragma once

#include "layout/placement/ui/editor.h"

namespace tessel::placement {

void lay_redraw(const PlacementEditor& editor);

/// Dashed for a part on the bottom side.
void lay_draw_outline(const PlacementEditor& editor, int part, ColourItem colour);

} // namespace tessel::placement
