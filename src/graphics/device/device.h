// What the drawing layer asks of the thing it draws on: the screen's picture or a printed page.
#pragma once

#include "geometry/point.h"
#include "graphics/colours.h"

#include <span>
#include <string_view>

namespace tessel::graf {

/// How a colour is combined with the pixels beneath it.
enum class RasterOp { copy, exclusive_or, merge, mask_not_pen, none };

struct Pen {
    Rgb colour;
    RasterOp op = RasterOp::copy;
    int width = 1;
    bool dotted = false;
    bool hatched = false;
};

/// All arguments are in drawing coordinates, except the pen's width, which is the device's own.
class Device {
public:
    virtual ~Device() = default;

    virtual void set_pen(const Pen& pen) = 0;
    virtual void line(Point from, Point to) = 0;
    virtual void circle(Point centre, int radius) = 0;
    virtual void disc(Point centre, int radius) = 0;
    virtual void arc(Point centre, Point from, Point to, int radius) = 0;
    virtual void rectangle(Point corner, int width, int height) = 0;
    virtual void polygon(std::span<const Point> corners) = 0;
    /// A square of pixels in a colour of its own, whatever the pen.
    virtual void dot(Point at, int size, Rgb colour) = 0;
    /// Returns the width of the text.
    virtual int text(Point baseline, std::string_view text) = 0;
};

} // namespace tessel::graf
