/*
 * Copies pixels straight between the screen's picture and a buffer, past the pen. Box rows count
 * from the bottom and image rows from the top, so both directions flip y.
 */
#include "graphics/saved_area.h"

#include "graphics/device/screen_device.h"

#include <algorithm>

namespace tessel {

SaveBuffer graf_save(const Box& box)
{
    const QImage& picture = graf::screen_device().picture();
    const int top = picture.height() - 1;
    // A box wholly outside the window ends up with a high edge below its low one, so the loops
    // save nothing.
    SaveBuffer saved{{{std::max(box.low.x, 0), std::max(box.low.y, 0)},
                      {std::min(box.high.x, picture.width() - 1), std::min(box.high.y, top)}},
                     {}};
    for (int y = saved.box.low.y; y <= saved.box.high.y; ++y) {
        for (int x = saved.box.low.x; x <= saved.box.high.x; ++x)
            saved.pixels.push_back(picture.pixel(x, top - y));
    }
    return saved;
}

void graf_restore(const SaveBuffer& saved)
{
    QImage& picture = graf::screen_device().picture_to_change();
    auto pixel = saved.pixels.begin();
    for (int y = saved.box.low.y; y <= saved.box.high.y; ++y) {
        // The pixel iterator advances even where the place is no longer valid, which keeps the
        // remaining pixels aligned.
        for (int x = saved.box.low.x; x <= saved.box.high.x && pixel != saved.pixels.end(); ++x, ++pixel) {
            // The window may have shrunk since.
            const QPoint place(x, picture.height() - 1 - y);
            if (picture.valid(place))
                picture.setPixel(place, *pixel);
        }
    }
}

} // namespace tessel
