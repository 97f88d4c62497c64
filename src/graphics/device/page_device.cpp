/*
 * Turns drawing calls into QPainter vector calls on a printed page. Points go through
 * graf_print_transform, which scales, mirrors and turns them, while lengths are only scaled.
 * set_pen must come before the shapes and text, because it prepares the pens and the brush that
 * they share; a dot brings its own colour.
 */
#include "graphics/device/page_device.h"

#include "database/config.h"
#include "graphics/device/screen_device.h"

#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace tessel {

namespace {

int truncated(double value)
{
    // Casting a double beyond the range of int is undefined, so the value is bounded first. The
    // cast drops the fraction towards zero: -2.7 becomes -2.
    constexpr double limit = graf::Raster::reach;
    return static_cast<int>(std::clamp(value, -limit, limit));
}

} // namespace

Point graf_print_transform(const PrintSetup& setup, Point point)
{
    // The mirror acts before the quarter turn. With scale 0.5, mirror and rotate, (100, 40)
    // becomes (-50, 20) and then (-20, -50).
    const double x = (setup.mirror ? -setup.scale : setup.scale) * point.x;
    const double y = setup.scale * point.y;
    return setup.rotate ? Point{truncated(-y), truncated(x)} : Point{truncated(x), truncated(y)};
}

} // namespace tessel

namespace tessel::graf {

namespace {

constexpr int page_reach = 32000;
constexpr int text_height = 140;
constexpr double full_turn = 360.0;

QColor qt_colour(Rgb colour)
{
    return {colour.red, colour.green, colour.blue};
}

/// Qt measures angles towards negative y.
double qt_angle(QPointF direction)
{
    return qRadiansToDegrees(std::atan2(-direction.y(), direction.x()));
}

} // namespace

PageDevice::PageDevice(QPainter& painter, const PrintSetup& setup)
    : painter_(painter), setup_(setup), thin_line_width_(cfg_thinline_printwidth()),
      reverse_arcs_(!setup.preview && cfg_reverse_printed_arcs())
{
}

int PageDevice::scaled(int length) const
{
    return truncated(length * setup_.scale);
}

QPointF PageDevice::on_page(Point point) const
{
    const Point place = graf_print_transform(setup_, point);
    return QPoint(place.x, place.y);
}

QRectF PageDevice::circle_box(Point centre, int radius) const
{
    const QPointF corner(scaled(radius), scaled(radius));
    return {on_page(centre) - corner, on_page(centre) + corner};
}

void PageDevice::set_pen(const Pen& pen)
{
    const QColor colour = qt_colour(pen.colour);
    // In Qt a width of 0 means one device pixel at any scale, so the thinnest pen still shows.
    thin_pen_ =
        QPen(colour, std::max(0, scaled(thin_line_width_)), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen_ = thin_pen_;
    // A dotted pen keeps the thin width; a solid one takes pen.width unscaled, since that is
    // already in the page's units.
    if (pen.dotted)
        pen_.setStyle(Qt::DotLine);
    else
        pen_.setWidthF(std::max(0, pen.width));
    brush_ = QBrush(colour, pen.hatched ? Qt::DiagCrossPattern : Qt::SolidPattern);
}

void PageDevice::line(Point from, Point to)
{
    painter_.setPen(pen_);
    painter_.drawLine(on_page(from), on_page(to));
}

void PageDevice::ellipse(const QRectF& box, const QPen& pen, const QBrush& brush)
{
    // A shape that passes the limit on one side is left out whole: centre 31000 with radius 1500
    // reaches 32500.
    if (std::max({-box.left(), -box.top(), box.right(), box.bottom()}) > page_reach)
        return;
    painter_.setPen(pen);
    painter_.setBrush(brush);
    painter_.drawEllipse(box);
}

void PageDevice::circle(Point centre, int radius)
{
    ellipse(circle_box(centre, radius), pen_, Qt::NoBrush);
}

void PageDevice::disc(Point centre, int radius)
{
    ellipse(circle_box(centre, radius), thin_pen_, brush_);
}

void PageDevice::arc(Point centre, Point from, Point to, int radius)
{
    // A mirror turns clockwise into counterclockwise.
    if (setup_.mirror != reverse_arcs_)
        std::swap(from, to);
    const QRectF box = circle_box(centre, radius);
    const double start = qt_angle(on_page(from) - box.center());
    const double turn = qt_angle(on_page(to) - box.center()) - start;
    QPainterPath path;
    path.arcMoveTo(box, start);
    // A positive sweep runs clockwise in drawing coordinates, where y points up. From 90 to 0
    // degrees the turn is -90, hence 270. Equal ends give a full circle.
    path.arcTo(box, start, turn > 0 ? turn : turn + full_turn);
    painter_.strokePath(path, pen_);
}

void PageDevice::rectangle(Point corner, int width, int height)
{
    const Point opposite{truncated(double(corner.x) + width), truncated(double(corner.y) + height)};
    painter_.setPen(thin_pen_);
    painter_.setBrush(brush_);
    // A mirror or a turn can swap the corners' order, which would leave a negative width or
    // height.
    painter_.drawRect(QRectF(on_page(corner), on_page(opposite)).normalized());
}

void PageDevice::polygon(std::span<const Point> corners)
{
    QPolygonF outline;
    for (const Point corner : corners)
        outline << on_page(corner);
    painter_.setPen(pen_);
    painter_.setBrush(brush_);
    painter_.drawPolygon(outline);
}

void PageDevice::dot(Point at, int /*size*/, Rgb colour)
{
    painter_.setPen(QPen(qt_colour(colour), 0));
    painter_.drawPoint(on_page(at));
}

int PageDevice::text(Point baseline, std::string_view text)
{
    QFont font = screen_device().font().font();
    font.setPixelSize(text_height);
    const QString string = QString::fromLatin1(text.data(), std::ssize(text));
    painter_.save();
    painter_.translate(on_page(baseline));
    // Qt lays out text with y pointing down, so the axis is flipped for the letters alone, until
    // restore.
    painter_.scale(1, -1);
    painter_.setFont(font);
    painter_.setPen(pen_.color());
    painter_.drawText(QPointF{}, string);
    const int width = painter_.fontMetrics().horizontalAdvance(string);
    painter_.restore();
    // The font size ignores the scale, so the width is divided back into drawing units: 300 at
    // scale 2 is 150.
    return truncated(width / setup_.scale);
}

} // namespace tessel::graf
