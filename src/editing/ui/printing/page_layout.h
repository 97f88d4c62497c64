// Where an editor's drawing goes on the paper, and the painting of that page.
#pragma once

#include "geometry/point.h"

class QPainter;

namespace tessel {

struct PageLayout {
    Point shift{}; ///< In thou, to the right and up the page however the drawing lies.
    bool rotate = false;
    bool mirror = false;
    double scale = 1.0;
    int page = 1;

    bool operator==(const PageLayout&) const = default;
};

enum class PageUse { preview, print };

/// Has the running editor draw on the painter's device, at true scale. Unshifted, the drawing's origin lies
/// in the corner of the printable area from which the drawing reaches into the page.
void paint_page(QPainter& painter, const PageLayout& layout, PageUse use);

} // namespace tessel
