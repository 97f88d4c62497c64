/*
 * Reports a change that has already happened; it neither inspects nor alters any coordinates
 * itself.
 */
#include "editing/ui/negative_coordinates.h"

#include "graphics/drawing.h"
#include "shell/status_panes.h"

namespace tessel {

void geo_warn_negative()
{
    ui_show_prompt("WARNING - Negative coordinates in your artwork have been set to zero");
    graf_bell();
    graf_bell();
}

} // namespace tessel
