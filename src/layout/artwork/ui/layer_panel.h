// The strip at the right edge of the view that shows the sixteen layer colours, for choosing among them.
#pragma once

#include "shell/commands.h"

#include <functional>
#include <string>
#include <vector>

namespace tessel {

/// Rows 0 to 15 are the layers, counted from the top.
struct LayerPanel {
    /// Whether the layers' numbers stand beside their colours, which makes the panel wider.
    bool numbered = false;
    /// The texts of up to three more rows below them.
    std::vector<std::string> extra_rows{};
    std::function<bool(int layer)> is_marked;
    std::function<void(int row)> on_click;

    /// Also keeps the room from the view, until the next redraw.
    void draw() const;

    /// Shows the panel and serves clicks on its rows until a command arrives, and returns that.
    Command run() const;
};

} // namespace tessel
