// The menus of part placement, each as the table of its modes.
#pragma once

#include "editing/ui/editor.h"
#include "layout/placement/ui/editor.h"

namespace tessel::placement {

ModeTable lay_parts_family(PlacementEditor& editor);

/// Fix/Unfix, Swapping and Parts/Find, which share a group code.
ModeTable lay_fix_family(PlacementEditor& editor);

/// Adds the Nets menu, which has no group code and so is served by every loop.
ModeTable with_nets_modes(PlacementEditor& editor, ModeTable modes);

Command lay_window_family(PlacementEditor& editor);

Command lay_gate_swap(PlacementEditor& editor);
Command lay_pin_swap(PlacementEditor& editor);

/// Asks for a part's code and centres the view on it.
void lay_find_part(PlacementEditor& editor);

/// False, after a message, for a part that must stay where it is.
bool lay_check_not_fixed(PlacementEditor& editor, int part);

/// Connects the power nets if they are to be shown and their connections are not current. True if it did.
bool lay_update_power(PlacementState& state);

} // namespace tessel::placement
