// The panes of the two status bars, and the window title. Texts are Latin-1.
#pragma once

#include "platform/progress.h"

#include <string_view>

namespace tessel {

/// Shows the name of the running mode, such as "AMEND:MOVPNT". An empty text also clears the
/// last command.
void ui_show_mode_word(std::string_view text);

/// Painted at once, so that it can be read during a long computation.
void ui_show_prompt(std::string_view text);

/// Shows the stages of a computation as prompts.
class PromptProgress : public Progress {
public:
    void status(std::string_view text) override { ui_show_prompt(text); }
};

void ui_show_grid_info(std::string_view text);
void ui_show_cursor_delta(std::string_view text);
void ui_show_45_off(bool shown);
void ui_show_snap_off(bool shown);
void ui_show_grid_shift(bool shown);

/// Empties every pane of the top status bar.
void ui_clear_indicators();

void ui_set_title(std::string_view title);

} // namespace tessel
