// The preview through which the editors print: it shifts, turns, mirrors and scales the drawing on its page.
#pragma once

#include "editing/ui/printing/page_layout.h"

#include <functional>

namespace tessel {

/// What differs between the editors. The drawing itself is their redraw hook.
struct PrintableDrawing {
    PageLayout layout{};
    int page_count = 1;
    bool can_mirror = true;
    /// Asks what is to be printed; true when that has changed.
    std::function<bool()> select_features{};
};

/// Shows the preview in the main frame until it is closed, and gives the layout as it was left.
PageLayout run_print_preview(const PrintableDrawing& drawing);

} // namespace tessel
