/*
 * Sets up the painter so that one unit is a thou and y grows upwards, then hands over to the
 * drawing code.
 */
#include "editing/ui/printing/page_layout.h"

#include "graphics/printing.h"

#include <QPainter>

namespace tessel {

void paint_page(QPainter& painter, const PageLayout& layout, PageUse use)
{
    constexpr double thou_per_inch = 1000;
    const QPaintDevice& paper = *painter.device();
    const bool from_right = layout.rotate || layout.mirror;
    const bool from_top = layout.rotate && layout.mirror;
    // Turning or mirroring alone starts at the bottom right, both together at the top right,
    // neither at the bottom left.
    painter.translate(from_right ? paper.width() : 0, from_top ? 0 : paper.height());
    // At 600 dpi, 1000 thou become 600 dots.
    painter.scale(paper.logicalDpiX() / thou_per_inch, -paper.logicalDpiY() / thou_per_inch);
    // Applied before the drawing's own rotation and scale, so the shift follows the paper's axes.
    painter.translate(layout.shift.x, layout.shift.y);
    graf_begin_print(painter, {.rotate = layout.rotate,
                               .mirror = layout.mirror,
                               .scale = layout.scale,
                               .page = layout.page,
                               .preview = use == PageUse::preview});
}

} // namespace tessel
