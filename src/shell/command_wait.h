// The waits in which modules take their next command or click.
#pragma once

#include "graphics/input.h"
#include "graphics/rubber_band.h"
#include "shell/command_queue.h"

namespace tessel {

/// The wait of a graphic module: the next queued value, or `Command::click`. Meanwhile the band
/// and move callbacks follow the pointer while it is inside the view area.
Command mod_get_command();

/// The wait of a menu module, which draws nothing and forgets what was queued before it began.
Command mod_get_menu_command();

/// The last pointer read of `mod_get_command`: the position in drawing coordinates and the button.
PointerEvent mod_pointer_state();

/// The callbacks may be empty. The dispatcher drops both between modules.
void mod_set_band_callback(BandCallback band);
BandCallback mod_band_callback();

/// The move callback also hears of every key, which it takes with `vdu_poll_key`. It runs outside
/// Qt's dispatch, so it may chain.
void mod_set_move_callback(MoveCallback move);
MoveCallback mod_move_callback();

} // namespace tessel
