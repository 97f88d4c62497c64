/*
 * Binds a usage selector to `usage_` and shows the mode word behind the label of the chosen usage.
 */
#include "layout/profile/ui/usage_bar.h"

#include "shell/forms/form_panel.h"
#include "shell/status_panes.h"

namespace tessel {

ProfileUsageBar::ProfileUsageBar() : ControlBar("Profile", Qt::LeftToolBarArea)
{
    auto* panel = new FormPanel;
    panel->form()
        .group("Profile")
        .choice("Usage", usage_, {"Profile", "Keep Out", "Router Path"})
        .on_change([this] {
            // An empty word means that no mode is running, so there is nothing to show again.
            if (!mode_word_.empty())
                prof_show_mode(mode_word_);
        });
    addWidget(panel);
}

void ProfileUsageBar::prof_show_mode(std::string word)
{
    // Indexed by `usage_`, so the labels must keep the order of the choices in the constructor.
    constexpr std::array labels{"PROFILE:", "  KO  :", "ROUTER:"};
    mode_word_ = std::move(word);
    ui_show_mode_word(labels[usage_] + mode_word_);
}

} // namespace tessel
