/*
 * Reduces shapes to horizontal runs of pixels, cuts them to the clip box and changes each pixel by
 * the keep and flip masks that the pen sets. Filled shapes and wide lines leave the clipping to
 * span; thin lines, arcs and polygons clip first and then ink pixels directly. attach must come
 * first, because row and set_clip rely on the array it records and it resets the clip. The pen
 * survives a new attach.
 */
#include "graphics/device/raster.h"

#include "geometry/vector.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace tessel::graf {

namespace {

constexpr std::uint32_t opaque = 0xff000000;
constexpr int dot_length = 3;
constexpr int hatch_pitch = 8;

/// The dots depend on the place alone, so a part of a dotted line can be erased as well as all of it.
bool in_dot(int position)
{
    // Three pixels on, three off: positions 0 to 2 are inked, 3 to 5 are not. Clipping keeps
    // positions from going below zero, where the division would round the other way.
    return position / dot_length % 2 == 0;
}

int floor_to_int(double value)
{
    const int truncated = static_cast<int>(value);
    return truncated - (value < truncated);
}

int ceil_to_int(double value)
{
    return -floor_to_int(-value);
}

/// How far a disc reaches to either side in the row at this height above its centre; -1 when it misses the
/// row.
int disc_half_width(std::int64_t radius, std::int64_t height)
{
    if (std::abs(height) > radius)
        return -1;
    // Adding the radius moves the edge out by about half a pixel; without it the outermost row
    // would shrink to one pixel. Radius 3 gives 11 less the squared height, so rows 0 to 3 reach
    // 3, 3, 2 and 1. The squares need 64 bits.
    const std::int64_t square = radius * radius + radius - 1 - height * height;
    return square <= 0 ? 0 : static_cast<int>(std::sqrt(static_cast<double>(square)));
}

/// The same for what a thin circle leaves empty: the disc less the pixels that have a neighbour outside it.
int hollow_half_width(int radius, int height)
{
    // The two terms test the neighbour beside a pixel and the one in the next row outwards. Radius
    // 3 gives 2, 2, 1 and -1 for rows 0 to 3, where -1 means nothing is hollow.
    return std::min(disc_half_width(radius, height) - 1, disc_half_width(radius, std::abs(height) + 1));
}

/// Tells which pixels of a ring belong to an arc with round ends. Places are relative to the centre.
class ArcSweep {
public:
    // A clockwise arc is the counterclockwise one between the same ends taken in the other order,
    // hence the swap. A pen of width 1 gets a zero end radius and so no round ends.
    ArcSweep(RealVector from, RealVector to, int radius, int width)
        : first_(to), last_(from), first_end_(on_circle(to, radius)), last_end_(on_circle(from, radius)),
          end_radius_(width > 1 ? width / 2.0 : 0.0)
    {
    }

    bool contains(RealVector place) const
    {
        return between_ends(place) || in_end(place, first_end_) || in_end(place, last_end_);
    }

private:
    static RealVector on_circle(RealVector direction, int radius)
    {
        // The lower bound of 1 avoids a division by zero when an end lies on the centre, as it
        // does for a dotted circle.
        return direction * (radius / std::max(1.0, direction.length()));
    }

    bool between_ends(RealVector place) const
    {
        const double turn = first_.cross(last_);
        // Ends in the same direction, or on the centre, mean the whole circle.
        if (turn == 0 && first_.dot(last_) >= 0)
            return true;
        const bool after_first = first_.cross(place) >= 0;
        const bool before_last = place.cross(last_) >= 0;
        // Below half a turn a place must satisfy both ends; from half a turn on, one is enough.
        // For an arc from east to north, north-east satisfies both and south-west neither.
        return turn > 0 ? after_first && before_last : after_first || before_last;
    }

    bool in_end(RealVector place, RealVector end) const
    {
        const RealVector gap = place - end;
        return gap.dot(gap) < end_radius_ * end_radius_;
    }

    RealVector first_; ///< Counterclockwise.
    RealVector last_;
    RealVector first_end_;
    RealVector last_end_;
    double end_radius_;
};

/// One side of a wide line: a straight edge between the two round ends.
class WideLineSide {
public:
    /// `side` is 1 for the right and -1 for the left.
    WideLineSide(RealVector low, RealVector high, RealVector right_normal, double slope, double radius,
                 double side)
        : low_(low), high_(high), normal_(right_normal * side), slope_(slope), radius_(radius), side_(side)
    {
    }

    double x_at(double y) const
    {
        // The straight edge runs between the points where it touches the two end circles; above
        // and below that stretch the side follows a circle.
        const double above_start = y - (low_.y + normal_.y);
        if (above_start < 0)
            return round_end(low_, y);
        if (y > high_.y + normal_.y)
            return round_end(high_, y);
        return low_.x + normal_.x + above_start * slope_;
    }

private:
    double round_end(RealVector centre, double y) const
    {
        const double height = y - centre.y;
        return centre.x + side_ * std::sqrt(std::max(0.0, radius_ * radius_ - height * height));
    }

    RealVector low_;
    RealVector high_;
    RealVector normal_;
    double slope_;
    double radius_;
    double side_;
};

} // namespace

void Raster::attach(std::uint32_t* pixels, int width, int height)
{
    // Row 0 is the last one in memory, and row counts back from it. With no rows the pointer stays
    // at the start of the array and the clip is empty.
    bottom_row_ = height > 0 ? pixels + std::ptrdiff_t{height - 1} * width : pixels;
    width_ = width;
    height_ = height;
    clip_ = {{0, 0}, {width - 1, height - 1}};
}

void Raster::set_clip(const Box& box)
{
    // Cutting the box to the array keeps direct writes through row inside it. A box wholly outside
    // ends up with low above high, and the loops then do nothing.
    clip_ = {{std::max(box.low.x, 0), std::max(box.low.y, 0)},
             {std::min(box.high.x, width_ - 1), std::min(box.high.y, height_ - 1)}};
}

void Raster::set_pen(const Pen& pen)
{
    pen_ = pen;
    const std::uint32_t colour = pen.colour.packed();
    const bool clears = pen.op == RasterOp::merge || pen.op == RasterOp::mask_not_pen;
    const bool sets = pen.op != RasterOp::mask_not_pen && pen.op != RasterOp::none;
    // Merge clears the colour's bits and flips them back on: 0x0c with 0x0a goes to 0x04 and then
    // 0x0e. mask_not_pen stops after the clearing, exclusive_or only flips, and none leaves the
    // pixel as it was.
    keep_ = pen.op == RasterOp::copy ? opaque : clears ? ~colour : ~0U;
    flip_ = sets ? colour : 0;
}

// Both ends are inclusive, and x1 beyond x2 draws nothing, which callers rely on for empty runs.
void Raster::span(int y, int x1, int x2)
{
    if (y < clip_.low.y || y > clip_.high.y)
        return;
    std::uint32_t* const pixels = row(y);
    // Copies, or the compiler must assume that writing a pixel changes them.
    const std::uint32_t keep = keep_;
    const std::uint32_t flip = flip_;
    for (int x = std::max(x1, clip_.low.x), last = std::min(x2, clip_.high.x); x <= last; ++x)
        pixels[x] = (pixels[x] & keep) ^ flip;
}

void Raster::hatched_span(int y, int x1, int x2)
{
    for (int x = std::max(x1, clip_.low.x); x <= std::min(x2, clip_.high.x); ++x) {
        if ((x + y) % hatch_pitch == 0 || (x - y) % hatch_pitch == 0)
            pixel(x, y);
    }
}

void Raster::line(Point from, Point to)
{
    if (stroke_width() > 1)
        wide_line(from, to);
    else
        thin_line(from, to);
}

void Raster::thin_line(Point from, Point to)
{
    // From here on x is the axis along which the line runs furthest.
    const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
    Box clip = clip_;
    if (steep) {
        from = {from.y, from.x};
        to = {to.y, to.x};
        clip = {{clip.low.y, clip.low.x}, {clip.high.y, clip.high.x}};
    }
    // The pixel at the far end is left out, so joined lines do not ink their shared point twice: 2
    // to 6 covers 2 to 5, and 6 to 2 covers 3 to 6. A line of no length returns below, before run
    // could be a zero divisor.
    const int first = std::max(clip.low.x, from.x < to.x ? from.x : to.x + 1);
    const int last = std::min(clip.high.x, from.x < to.x ? to.x - 1 : from.x);
    if (first > last)
        return;

    // Always stepping the same way lets a line be erased by drawing it from its other end.
    if (from.x > to.x)
        std::swap(from, to);
    const std::int64_t run = 2 * std::int64_t{to.x - from.x};
    const std::int64_t rise = 2 * std::int64_t{std::abs(to.y - from.y)};
    const int step = to.y < from.y ? -1 : 1;
    // Jumps straight to the first visible column, rounding to the nearest row. From (0, 0) to (10,
    // 4) with the clip starting at x 5, run is 20 and rise 8, so climbed is 50, y is 2 and the
    // error 10.
    const std::int64_t climbed = (first - from.x) * rise + run / 2;
    int y = from.y + step * static_cast<int>(climbed / run);
    std::int64_t error = climbed % run;
    for (int x = first; x <= last; ++x) {
        if (y >= clip.low.y && y <= clip.high.y && (!pen_.dotted || in_dot(x)))
            ink(steep ? row(x)[y] : row(y)[x]);
        error += rise;
        if (error >= run) {
            error -= run;
            y += step;
        }
    }
}

void Raster::wide_line(Point from, Point to)
{
    if (std::pair(from.y, from.x) > std::pair(to.y, to.x))
        std::swap(from, to);
    // An even width is centred between pixels, so that it covers exactly that many.
    const double shift = pen_.width % 2 == 0 ? -0.5 : 0.0;
    // A level line of width 4 at y 10 gets centre 9.5 and radius 2, hence rows 8 to 11.
    const double radius = pen_.width / 2.0;
    const RealVector low{from.x + shift, from.y + shift};
    const RealVector high{to.x + shift, to.y + shift};
    const RealVector along = RealVector::between(from, to);
    const double length = along.length();
    // A line of no length has no direction; this normal turns it into a plain disc.
    const RealVector normal = length > 0 ? along.left() * (-radius / length) : RealVector{radius, 0};
    const double slope = along.y > 0 ? along.x / along.y : 0.0;
    const WideLineSide left{low, high, normal, slope, radius, -1};
    const WideLineSide right{low, high, normal, slope, radius, 1};

    const int top = std::min(clip_.high.y, floor_to_int(high.y + radius));
    for (int y = std::max(clip_.low.y, ceil_to_int(low.y - radius)); y <= top; ++y)
        span(y, ceil_to_int(left.x_at(y)), floor_to_int(right.x_at(y)));
}

/// Calls paint(y, x1, x2) for each visible run of pixels of a circle's outline.
template <typename Paint>
void Raster::for_each_ring_span(Point centre, int radius, int width, Paint paint) const
{
    const auto clipped = [&](int y, int left, int right) {
        paint(y, std::max(clip_.low.x, centre.x + left), std::min(clip_.high.x, centre.x + right));
    };
    // Width 4 at radius 10 gives an outer radius of 11 and a hole of radius 7, so the ring covers
    // 8 to 11.
    const int outer_radius = radius + std::max(width - 1, 0) / 2;
    const int top = std::min(clip_.high.y, centre.y + outer_radius);
    for (int y = std::max(clip_.low.y, centre.y - outer_radius); y <= top; ++y) {
        const int height = y - centre.y;
        const int outer = disc_half_width(outer_radius, height);
        const int inner =
            width > 1 ? disc_half_width(outer_radius - width, height) : hollow_half_width(radius, height);
        if (inner < 0) {
            clipped(y, -outer, outer);
        } else {
            clipped(y, -outer, -inner - 1);
            clipped(y, inner + 1, outer);
        }
    }
}

void Raster::circle(Point centre, int radius)
{
    if (pen_.dotted)
        arc(centre, centre, centre, radius);
    else
        for_each_ring_span(centre, radius, pen_.width, [this](int y, int x1, int x2) { span(y, x1, x2); });
}

void Raster::arc(Point centre, Point from, Point to, int radius)
{
    const ArcSweep sweep{RealVector::between(centre, from), RealVector::between(centre, to), radius,
                         stroke_width()};
    for_each_ring_span(centre, radius, stroke_width(), [&](int y, int x1, int x2) {
        for (int x = x1; x <= x2; ++x) {
            const RealVector place = RealVector::between(centre, {x, y});
            // Counts along the axis that the outline follows here, so that the dots move on with
            // each pixel.
            const int along_outline = std::abs(place.x) > std::abs(place.y) ? y : x;
            if (sweep.contains(place) && (!pen_.dotted || in_dot(along_outline)))
                ink(row(y)[x]);
        }
    });
}

void Raster::disc(Point centre, int radius)
{
    // The outline takes just the pixels that hollow_half_width leaves out, so the hatching below
    // does not ink them again.
    if (pen_.hatched)
        for_each_ring_span(centre, radius, 1, [this](int y, int x1, int x2) { span(y, x1, x2); });
    const int top = std::min(clip_.high.y, centre.y + radius);
    for (int y = std::max(clip_.low.y, centre.y - radius); y <= top; ++y) {
        if (pen_.hatched) {
            const int half = hollow_half_width(radius, y - centre.y);
            hatched_span(y, centre.x - half, centre.x + half);
        } else {
            const int half = disc_half_width(radius, y - centre.y);
            span(y, centre.x - half, centre.x + half);
        }
    }
}

void Raster::rectangle(const Box& box)
{
    const int top = std::min(clip_.high.y, box.high.y);
    for (int y = std::max(clip_.low.y, box.low.y); y <= top; ++y) {
        // A box one column wide goes to span; otherwise both edges would be the same pixel inked
        // twice, which exclusive-or would cancel.
        if (pen_.hatched && y != box.low.y && y != box.high.y && box.low.x < box.high.x) {
            pixel(box.low.x, y);
            hatched_span(y, box.low.x + 1, box.high.x - 1);
            pixel(box.high.x, y);
        } else {
            span(y, box.low.x, box.high.x);
        }
    }
}

void Raster::polygon(std::span<const Point> corners)
{
    // The edges overlap the interior and each other, so the shape is gathered in a stencil and inked once.
    std::vector<std::uint32_t> covered(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    Raster stencil;
    stencil.attach(covered.data(), width_, height_);
    stencil.set_clip(clip_);
    stencil.set_pen({Rgb{1, 1, 1}, RasterOp::copy, pen_.width, pen_.dotted, pen_.hatched});
    stencil.polygon_interior(corners);
    for (std::size_t i = 0; i < corners.size(); ++i)
        stencil.line(corners[i], corners[(i + 1) % corners.size()]);

    for (int y = clip_.low.y; y <= clip_.high.y; ++y) {
        for (int x = clip_.low.x; x <= clip_.high.x; ++x) {
            if (stencil.row(y)[x] != 0)
                ink(row(y)[x]);
        }
    }
}

void Raster::polygon_interior(std::span<const Point> corners)
{
    std::vector<double> crossings;
    for (int y = clip_.low.y; y <= clip_.high.y; ++y) {
        crossings.clear();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Point a = corners[i];
            const Point b = corners[(i + 1) % corners.size()];
            // An end on the row counts as below it, so a corner between two rising edges is
            // crossed once and a level edge not at all, which keeps the divisor from being zero.
            if ((a.y <= y) != (b.y <= y))
                crossings.push_back(a.x + double(y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::ranges::sort(crossings);
        // Crossings pair up as entry and exit, so a part that the outline encloses twice stays
        // empty inside.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const int x1 = ceil_to_int(crossings[i]);
            const int x2 = floor_to_int(crossings[i + 1]);
            if (pen_.hatched)
                hatched_span(y, x1, x2);
            else
                span(y, x1, x2);
        }
    }
}

} // namespace tessel::graf
