// Turns the draws of one RS-274-D file into tracks and its flashes into pads.
#pragma once

#include "outputs/gerber_import/aperture_mapping.h"

namespace tessel::gerber_import {

/// Appends to `layer` and to the layer that takes its pads. Gives a line for each problem.
std::string gi_read_layer(std::string_view text, int layer, const GerberImportSettings& settings,
                          ApertureMapping& apertures, ArtworkLayers& artwork);

} // namespace tessel::gerber_import
