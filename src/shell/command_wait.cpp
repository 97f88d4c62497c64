/*
 * Runs the pointer loop in which a graphic module waits, and the plainer loop of a menu module.
 * The callbacks set by modules are kept in file-level state and handed to the rubber band from
 * inside the loop, which ends on a button or a queued command. The pointer read that ended it
 * stays available through `mod_pointer_state`.
 */
#include "shell/command_wait.h"

#include "graphics/drawing.h"
#include "shell/module_screen.h"
#include "shell/view.h"

#include <optional>
#include <utility>

namespace tessel {
namespace {

BandCallback band_callback;
MoveCallback move_callback;
PointerEvent pointer_state;

// Functions can't be compared, so a wait learns of new callbacks from this count.
int callback_changes = 0;

/// Returns on a button or a queued command.
void track_pointer()
{
    const ColourIndex band_colour = graf_inq_screen().named.green;
    const RubberBandScope tracking{{}, band_colour, move_callback};
    // Empty at first, so the first pass installs the callbacks whether the pointer is inside or
    // not.
    std::optional<std::pair<bool, int>> in_use;

    while (!mod_command_waiting()) {
        pointer_state = vdu_read_pointer();
        if (pointer_state.buttons != 0)
            return;

        const bool inside = mod_view_rect().contains(pointer_state.at);
        // The band is restarted only when this pair changes: the pointer crosses the edge of the
        // view area, or a setter has raised the count during the wait.
        const std::pair wanted{inside, callback_changes};
        if (wanted == in_use)
            continue;
        in_use = wanted;
        rb_end();
        if (inside)
            rb_begin(band_callback, band_colour, move_callback);
        else
            rb_begin({}, band_colour, {});
    }
}

} // namespace

Command mod_get_command()
{
    ui_active_view().setFocus();
    mod_apply_clip(ClipTo::window);
    track_pointer();
    mod_apply_clip(ClipTo::view_area);
    // The queue is asked again because a command may have been posted during the read that also
    // brought a button; the command then wins over the click.
    return mod_command_waiting() ? mod_pop_command() : Command::click;
}

Command mod_get_menu_command()
{
    // This must come before the loop, which would otherwise return at once with a command left
    // from earlier.
    mod_discard_commands();
    const RubberBandScope tracking;
    while (!mod_command_waiting())
        vdu_read_pointer();
    return mod_pop_command();
}

PointerEvent mod_pointer_state()
{
    return pointer_state;
}

void mod_set_band_callback(BandCallback band)
{
    band_callback = std::move(band);
    ++callback_changes;
}

BandCallback mod_band_callback()
{
    return band_callback;
}

void mod_set_move_callback(MoveCallback move)
{
    move_callback = std::move(move);
    ++callback_changes;
}

MoveCallback mod_move_callback()
{
    return move_callback;
}

} // namespace tessel
