/*
 * Turns commands and pointer positions into the waits that modes are built on. The pointer's pixel
 * becomes a world point, is snapped if asked, and is set as the view's cursor, which is also the
 * point returned. The overload with a band runs the same wait while the band is shown.
 */
#include "editing/ui/input.h"

#include "editing/ui/bands.h"
#include "editing/ui/grid_display.h"
#include "editing/ui/view.h"
#include "shell/command_wait.h"

namespace tessel {

ViewInput view_wait_input(Snap snap)
{
    for (;;) {
        const Command command = mod_get_command();
        const PointerEvent pointer = mod_pointer_state();
        const Point raw = clamp_to_world(view_px_to_world(pointer.at));
        // Snapping can take the clamped point out of the coordinate space again, hence the second
        // clamp below.
        const Point at = snap == Snap::on ? grid_snap(raw) : raw;
        // A grid point below the coordinate space is no place for anything; one above is held at its edge.
        if (command == Command::click && (at.x < 0 || at.y < 0))
            continue;
        view_set_cursor(clamp_to_world(at));
        return {command, {view_cursor(), pointer.buttons}};
    }
}

ViewInput view_wait_input(BandCallback band, Snap snap)
{
    const ScopedBand shown{std::move(band)};
    return view_wait_input(snap);
}

Command wait_for_command()
{
    for (;;) {
        if (const Command command = mod_get_command(); is_command(command))
            return command;
    }
}

ModePrompt::ModePrompt(std::string_view word, std::string_view prompt)
{
    ui_show_mode_word(word);
    ui_show_prompt(prompt);
}

ModePrompt::~ModePrompt()
{
    ui_show_mode_word({});
    ui_show_prompt({});
}

bool escape_confirmed(std::string_view prompt)
{
    ui_show_prompt(prompt);
    graf_bell();
    // After a second Escape the prompt stays, for the caller to replace or clear.
    if (vdu_answer_key() == key_escape)
        return true;
    ui_show_prompt({});
    return false;
}

} // namespace tessel
