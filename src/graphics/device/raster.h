// Draws shapes straight into an array of pixels, row by row, touching no pixel twice.
//
// QPainter takes several times as long for the tens of thousands of small shapes on a board, and its wide
// pens overlap themselves, which shows under exclusive-or.
#pragma once

#include "geometry/point.h"
#include "graphics/device/device.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace tessel::graf {

/// Coordinates count from the lower left pixel. They and all sizes must lie within ±Raster::reach.
class Raster {
public:
    static constexpr int reach = 1 << 28;

    /// `pixels` holds the rows without gaps, top row first. Clips to the whole array.
    void attach(std::uint32_t* pixels, int width, int height);
    void set_clip(const Box& box);
    void set_pen(const Pen& pen);

    void line(Point from, Point to);
    void circle(Point centre, int radius);
    void disc(Point centre, int radius);
    /// Clockwise.
    void arc(Point centre, Point from, Point to, int radius);
    void rectangle(const Box& box);
    void polygon(std::span<const Point> corners);
    void pixel(int x, int y) { span(y, x, x); }

private:
    void thin_line(Point from, Point to);
    void wide_line(Point from, Point to);
    void polygon_interior(std::span<const Point> corners);
    template <typename Paint>
    void for_each_ring_span(Point centre, int radius, int width, Paint paint) const;

    int stroke_width() const { return pen_.dotted ? 1 : pen_.width; }
    std::uint32_t* row(int y) const { return bottom_row_ - std::ptrdiff_t{y} * width_; }
    void ink(std::uint32_t& pixel) const { pixel = (pixel & keep_) ^ flip_; }
    void span(int y, int x1, int x2);
    void hatched_span(int y, int x1, int x2);

    std::uint32_t* bottom_row_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    Box clip_{{0, 0}, {-1, -1}};
    Pen pen_;
    // Every raster operation comes down to keeping some bits of a pixel and then flipping some.
    std::uint32_t keep_ = 0;
    std::uint32_t flip_ = 0;
};

} // namespace tessel::graf
