/*
 * Draws on the picture behind the view by bounding coordinates and sizes and passing them to the
 * Raster that writes into the image's pixels. Taking the picture ends a run of changes; the next
 * drawing call attaches the raster to the pixels again and tells the listener. Further drawing
 * calls in the same run skip both steps.
 */
#include "graphics/device/screen_device.h"

#include "graphics/screen_image.h"

#include <QPainter>

#include <algorithm>
#include <utility>
#include <vector>

namespace tessel::graf {

namespace {

int within_reach(int value)
{
    return std::clamp(value, -Raster::reach, Raster::reach);
}

Point within_reach(Point point)
{
    return {within_reach(point.x), within_reach(point.y)};
}

} // namespace

ScreenDevice& screen_device()
{
    // Never destroyed: its font must not outlive Qt's font database in a static destructor.
    static ScreenDevice& device = *new ScreenDevice;
    return device;
}

void ScreenDevice::resize(int width, int height, double pixel_ratio)
{
    QImage resized(width, height, QImage::Format_RGB32);
    resized.fill(Qt::black);
    // Qt counts rows from the top, so this offset lines up the lower edges: a picture 600 high in
    // one 800 high starts at row 200.
    if (!resized.isNull() && !image_.isNull())
        QPainter(&resized).drawImage(0, height - image_.height(), image_);
    image_ = std::move(resized);
    if (std::exchange(pixel_ratio_, pixel_ratio) != pixel_ratio)
        font_.reset();
    // Called directly, because raster would skip it during a run of changes and keep writing to
    // the old pixels.
    begin_changes();
}

void ScreenDevice::set_clip(const std::optional<Box>& box)
{
    // Kept because attaching resets the raster's clip, and begin_changes then sets it again.
    clip_ = box;
    raster_.set_clip(box.value_or(Box{{0, 0}, {Raster::reach, Raster::reach}}));
}

ScreenFont& ScreenDevice::font()
{
    if (!font_)
        font_.emplace(pixel_ratio_);
    return *font_;
}

const QImage& ScreenDevice::picture()
{
    changing_ = false;
    return image_;
}

QImage& ScreenDevice::picture_to_change()
{
    begin_changes();
    return image_;
}

void ScreenDevice::set_change_listener(std::function<void()> listener)
{
    change_listener_ = std::move(listener);
    // A new listener hears of the next change even if a run was under way.
    changing_ = false;
}

void ScreenDevice::begin_changes()
{
    // bits() parts the image from any copy that was taken of it, so the pixels may have moved.
    raster_.attach(reinterpret_cast<std::uint32_t*>(image_.bits()), image_.width(), image_.height());
    set_clip(clip_);
    // The flag is set before the call, so a listener that draws does not come back here through
    // raster.
    if (!std::exchange(changing_, true) && change_listener_)
        change_listener_();
}

Raster& ScreenDevice::raster()
{
    if (!changing_)
        begin_changes();
    return raster_;
}

void ScreenDevice::set_pen(const Pen& pen)
{
    Pen bounded = pen;
    bounded.width = within_reach(pen.width);
    raster_.set_pen(bounded);
}

void ScreenDevice::line(Point from, Point to)
{
    raster().line(within_reach(from), within_reach(to));
}

void ScreenDevice::circle(Point centre, int radius)
{
    raster().circle(within_reach(centre), within_reach(radius));
}

void ScreenDevice::disc(Point centre, int radius)
{
    raster().disc(within_reach(centre), within_reach(radius));
}

void ScreenDevice::arc(Point centre, Point from, Point to, int radius)
{
    raster().arc(within_reach(centre), within_reach(from), within_reach(to), within_reach(radius));
}

void ScreenDevice::rectangle(Point corner, int width, int height)
{
    const Point first = within_reach(corner);
    const Box edges = Box::spanning(first, first + within_reach(Point{width, height}));
    // Raster's box includes its far edge, hence the 1 taken off: corner 5 with width 10 covers 5
    // to 14, and width 0 covers nothing.
    raster().rectangle({edges.low, edges.high - Point{1, 1}});
}

void ScreenDevice::polygon(std::span<const Point> corners)
{
    std::vector<Point> bounded;
    for (const Point corner : corners)
        bounded.push_back(within_reach(corner));
    raster().polygon(bounded);
}

void ScreenDevice::dot(Point at, int size, Rgb colour)
{
    const Point corner = within_reach(at);
    // The copy writes to the same pixels with a pen of its own, so the device's pen stays as it
    // was.
    Raster direct = raster();
    direct.set_pen({colour});
    direct.rectangle({corner, corner + Point{size - 1, size - 1}});
}

int ScreenDevice::text(Point baseline, std::string_view text)
{
    const Point start = within_reach(baseline);
    Raster& target = raster();
    int width = 0;
    for (const char character : text) {
        const Glyph& glyph = font().glyph(character);
        for (const Point pixel : glyph.pixels)
            target.pixel(start.x + width + pixel.x, start.y + pixel.y);
        width += glyph.advance;
    }
    return width;
}

} // namespace tessel::graf

namespace tessel {

const QImage& graf_image()
{
    return graf::screen_device().picture();
}

} // namespace tessel
