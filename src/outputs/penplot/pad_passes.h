// Pads and heat reliefs as passes of the pen: outlines that step inwards until enough is covered.
#pragma once

#include "outputs/penplot/plotter.h"

namespace tessel::penplot {

/// One pad on the paper.
struct PaperPad {
    Point centre;
    int width = 0;
    int drill = 0;
    PenPadType fill = PenPadType::unfilled;
};

void plot_square_pad(Plotter& plotter, const PaperPad& pad);
void plot_round_pad(Plotter& plotter, const PaperPad& pad, PenPadShape shape);

enum class FingerAxis { x, y };

void plot_square_finger(Plotter& plotter, const PaperPad& pad, FingerAxis axis, int length);
/// The centres of the two ends lie `extension` from the pad's.
void plot_round_finger(Plotter& plotter, const PaperPad& pad, FingerAxis axis, int extension,
                       PenPadShape shape);

/// One of a heat relief's four bars. `to` lies above or to the right of `from`.
void plot_relief_bar(Plotter& plotter, Point from, Point to, int width, bool filled);

} // namespace tessel::penplot
