// The three pen plots, each as the whole text of its file.
#pragma once

#include "database/design.h"
#include "outputs/penplot/penplot_settings.h"
#include "platform/result.h"

namespace tessel {

std::string pen_plot_artwork(const Design& design, const PenPlotSettings& settings);

/// A symbol on every hole, one for each diameter, and a table of them in millimetres or inches.
std::string pen_plot_drill_drawing(const Design& design, const PenPlotSettings& settings, bool metric);

/// One page of the schematic. A failure's reason is the report of the devices that the job's library lacks.
Result<std::string> pen_plot_circuit(const Design& design, const PenPlotSettings& settings);

} // namespace tessel
