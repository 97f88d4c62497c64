// Sends the redraw hook's drawing to a printed page, as vectors at true scale.
#pragma once

#include "geometry/point.h"

class QPainter;

namespace tessel {

struct PrintSetup {
    bool rotate = false;
    bool mirror = false;
    double scale = 1.0;
    int page = 1;
    bool preview = false; ///< The page is shown on the screen, where no printer's arcs need reversing.
};

/// Where a point of the drawing lands on the page: mirrored in x, then turned a quarter counterclockwise,
/// then scaled.
Point graf_print_transform(const PrintSetup& setup, Point point);

/// Runs the redraw hook with the page as its device. The caller has set the painter's transform so that one
/// unit is a thou, y runs upwards and the origin lies where the drawing's is wanted. On return the screen is
/// the device again.
void graf_begin_print(QPainter& page, const PrintSetup& setup);

} // namespace tessel
