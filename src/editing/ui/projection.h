// The view as it stands at one moment, for drawing many things without asking for it each time.
#pragma once

#include "editing/viewport.h"

namespace tessel {

/// Takes world units to the drawing layer's: pixels on the screen, and thou again on a page.
class Projection {
public:
    Projection();

    bool printing() const { return printing_; }
    Point point(Point world) const { return view_.to_screen(world); }
    int length(int world) const { return view_.len_to_screen(world); }

    /// Whether anything within `reach` of the box or the point could show.
    bool shows(const Box& box, int64_t reach) const
    {
        return printing_ || (box.high.x + reach >= visible_.low.x && box.low.x - reach <= visible_.high.x &&
                             box.high.y + reach >= visible_.low.y && box.low.y - reach <= visible_.high.y);
    }
    bool shows(Point at, int64_t reach) const { return shows({at, at}, reach); }

    /// With the current pen, which is `width` thou wide. What can't show is left out.
    void line(Point from, Point to, int width = 0) const;
    void arc(Point centre, Point from, Point to, int radius, int width = 0) const;
    void circle(Point centre, int radius, int width = 0) const;
    void segment(Point from, Point to, int bulge, int width = 0) const;

private:
    bool printing_;
    Viewport view_;
    Box visible_;
};

} // namespace tessel
