// Turns the items of a photoplot into flashes and strokes.
#pragma once

#include "outputs/photoplot/aperture_assignment.h"

#include <string>

namespace tessel {

/// The whole Gerber file. `apertures` must have been assigned for the same design and plot.
std::string photo_plot_board(const Design& design, const Photoplot& plot,
                             const ApertureAssignment& apertures);

} // namespace tessel
