// The picture behind the view, as a device to draw on.
#pragma once

#include "graphics/device/device.h"
#include "graphics/device/raster.h"
#include "graphics/device/screen_font.h"

#include <QImage>

#include <functional>
#include <optional>

namespace tessel::graf {

class ScreenDevice final : public Device {
public:
    /// What was drawn stays in the lower left corner until the picture is redrawn.
    void resize(int width, int height, double pixel_ratio);
    double pixel_ratio() const { return pixel_ratio_; }
    /// Without a box the whole picture can be drawn in, however it is resized.
    void set_clip(const std::optional<Box>& box);
    const std::optional<Box>& clip() const { return clip_; }
    ScreenFont& font();

    /// For showing or copying.
    const QImage& picture();
    /// For drawing by other means than the pen.
    QImage& picture_to_change();
    /// Called at the first change after each picture().
    void set_change_listener(std::function<void()> listener);

    void set_pen(const Pen& pen) override;
    void line(Point from, Point to) override;
    void circle(Point centre, int radius) override;
    void disc(Point centre, int radius) override;
    void arc(Point centre, Point from, Point to, int radius) override;
    void rectangle(Point corner, int width, int height) override;
    void polygon(std::span<const Point> corners) override;
    void dot(Point at, int size, Rgb colour) override;
    int text(Point baseline, std::string_view text) override;

private:
    Raster& raster();
    void begin_changes();

    QImage image_;
    double pixel_ratio_ = 1.0;
    Raster raster_;
    std::optional<Box> clip_;
    std::optional<ScreenFont> font_;
    std::function<void()> change_listener_;
    bool changing_ = false;
};

ScreenDevice& screen_device();

} // namespace tessel::graf
