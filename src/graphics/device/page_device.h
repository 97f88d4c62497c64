// A printed page as a device to draw on. Everything stays a vector, in thou.
#pragma once

#include "graphics/device/device.h"
#include "graphics/printing.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

namespace tessel::graf {

class PageDevice final : public Device {
public:
    /// Reads the thin-line width and the direction of arcs from the settings.
    PageDevice(QPainter& painter, const PrintSetup& setup);

    /// The width, before scaling, that stands for the screen's thinnest line.
    int thin_line_width() const { return thin_line_width_; }
    int scaled(int length) const;
    int page() const { return setup_.page; }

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
    QPointF on_page(Point point) const;
    QRectF circle_box(Point centre, int radius) const;
    void ellipse(const QRectF& box, const QPen& pen, const QBrush& brush);

    QPainter& painter_;
    PrintSetup setup_;
    int thin_line_width_;
    bool reverse_arcs_;
    QPen pen_;
    QPen thin_pen_; ///< For the outline of a filled shape.
    QBrush brush_;
};

} // namespace tessel::graf
