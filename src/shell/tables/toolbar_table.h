// The buttons of each toolbar.
#pragma once

#include "shell/commands.h"
#include "shell/menus.h"

#include <vector>

namespace tessel {

struct ToolButton {
    Command command;
    const char* icon; ///< The name of a file in resources/icons, without ".svg".
    const char* tip;
};

/// Buttons that stand together between separators.
using ToolButtonGroup = std::vector<ToolButton>;

std::vector<ToolButtonGroup> toolbar_layout(ToolbarId id);

} // namespace tessel
