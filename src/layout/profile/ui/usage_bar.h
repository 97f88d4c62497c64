// The profile editor's bar, which says whether the outline, a keep-out or the rout path is being drawn.
#pragma once

#include "database/item.h"
#include "shell/control_bar.h"

#include <string>

namespace tessel {

class ProfileUsageBar : public ControlBar {
public:
    ProfileUsageBar();

    int prof_get_usage() const { return usage_; }

    /// Shows a mode word under the usage's label, and again whenever the usage changes, until `forget_mode`.
    void prof_show_mode(std::string word);
    void forget_mode() { mode_word_.clear(); }

private:
    int usage_ = profile_outline_index;
    std::string mode_word_;
};

} // namespace tessel
