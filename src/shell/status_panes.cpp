/*
 * Forwards texts and indicator switches to the panes of the main frame's status bars, and the
 * title to the frame itself, so that callers need no Qt types. The frame is looked up on each call
 * and not kept here.
 */
#include "shell/status_panes.h"

#include "platform/ui/qt_text.h"
#include "shell/command_queue.h"
#include "shell/main_frame.h"
#include "shell/status_bars.h"

namespace tessel {
namespace {

StatusBars& bars()
{
    return ui_main_frame().status_bars();
}

} // namespace

void ui_show_mode_word(std::string_view text)
{
    bars().show(Pane::mode_word, to_qt(text));
    if (text.empty())
        mod_clear_last_command();
}

void ui_show_prompt(std::string_view text)
{
    bars().show(Pane::prompt, to_qt(text));
}

void ui_show_grid_info(std::string_view text)
{
    bars().show(Pane::grid_info, to_qt(text));
}

void ui_show_cursor_delta(std::string_view text)
{
    bars().show(Pane::cursor_delta, to_qt(text));
}

void ui_show_45_off(bool shown)
{
    bars().light(Pane::no_45, shown);
}

void ui_show_snap_off(bool shown)
{
    bars().light(Pane::no_snap, shown);
}

void ui_show_grid_shift(bool shown)
{
    bars().light(Pane::grid_shift, shown);
}

void ui_clear_indicators()
{
    using enum Pane;
    // An empty text blanks the indicators too. light() can bring them back, because their wording
    // is kept as the label's accessible name.
    for (const Pane pane : {grid_info, no_45, no_snap, grid_shift, cursor_delta})
        bars().show(pane, {});
}

void ui_set_title(std::string_view title)
{
    ui_main_frame().setWindowTitle(to_qt(title));
}

} // namespace tessel
