/*
 * Joins View commands to the boolean flags that the view holds: choosing a command flips its flag,
 * and the same flag decides its check mark. The picture flags also invalidate the drawing, while
 * the readout flag does not.
 */
#include "shell/view.h"

#include "graphics/screen.h"
#include "shell/main_frame.h"
#include "shell/mode_word.h"

namespace tessel {

CTessel2View::CTessel2View(QWidget* parent) : Canvas(parent)
{
    hook_picture_toggle(Command::part_pads, part_pads_);
    hook_picture_toggle(Command::part_labels, part_labels_);
    hook_picture_toggle(Command::lines_at_width, lines_at_width_);
    hook_picture_toggle(Command::drillholes, drill_holes_);

    // Holes show only in filled pads, and placement always fills them.
    hooks_.enable_when(Command::drillholes,
                       [this] { return lines_at_width_ || mod_mode_has(mode_bit::placement); });

    hooks_.on(Command::xy_readout, [this] { xy_readout_ = !xy_readout_; });
    hooks_.check_when(Command::xy_readout, [this] { return xy_readout_; });
}

// Both lambdas keep a reference to the flag, so it must outlive hooks_, as a member of the view
// does.
void CTessel2View::hook_picture_toggle(Command command, bool& flag)
{
    hooks_.on(command, [&flag] {
        flag = !flag;
        graf_invalidate();
    });
    hooks_.check_when(command, [&flag] { return flag; });
}

CTessel2View& ui_active_view()
{
    return ui_main_frame().view();
}

} // namespace tessel
