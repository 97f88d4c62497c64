// Turns the lines, circles, arcs, polylines, traces and solids of a DXF file into a board outline.
#pragma once

#include "outputs/dxf/dxf_settings.h"

namespace tessel {

struct DxfProfile {
    ItemList items{};
    std::string problem{}; // Why the reading stopped early; `items` has what came before.
};

DxfProfile dxf_read_profile(std::string_view text, DxfUnits units, Point shift);

} // namespace tessel
