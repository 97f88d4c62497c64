// Turns an artwork layer or the board profile into a DXF file.
#pragma once

#include "database/design.h"
#include "outputs/dxf/dxf_settings.h"

namespace tessel {

/// Heat reliefs, antipads, part labels and copper fill are left out.
std::string dxf_layer_text(const Design& design, int layer, const DxfSettings& settings);

/// The outline and the keep-outs as centre lines, without the rout path.
std::string dxf_profile_text(const Design& design, const DxfSettings& settings);

} // namespace tessel
