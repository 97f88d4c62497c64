// Edits of one picked item, with its erasing and drawing. Those that wait return what ended the wait:
// `Command::click`, or the command that came instead.
#pragma once

#include "editing/picking.h"
#include "shell/commands.h"

namespace tessel {

/// Deletes the item; of a copper fill only the picked line.
void item_delete_with_redraw(const PickHit& hit);

/// Deletes the picked point of a pad or track item, and a pad item with its last point.
void item_delete_vertex(const PickHit& hit);

/// Lets the user place a new point in the picked section, with the button that picked it.
/// `Command::none` at once for an item that takes no more.
Command item_insert_vertex(const PickHit& hit);

/// Lets the user move the picked point, or a whole text or label, with a left click.
Command item_move_vertex(const PickHit& hit);

/// Lets the user bend the picked section: a left click sets its curvature, right clicks change between
/// straight and a quarter circle. Gives `Command::none` after a plain left click, and `Command::click` when a
/// left click ended the right clicks.
Command rb_adjust_arc(const PickHit& hit);

} // namespace tessel
