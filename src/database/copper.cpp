/*
 * Reduces board items to the simple shapes that stand for their copper. item_copper_count and
 * item_copper_at work as a pair and must sort the kinds alike: an index is valid only below the
 * count for the same item. Tracks and fill lines become segments, a text becomes one enclosing
 * bar, and pads go through pad_copper, which also serves callers that have a pad style but no
 * item.
 */
#include "database/copper.h"

#include "geometry/vector_font.h"

#include <algorithm>

namespace tessel {

namespace {

enum class Axis { horizontal, vertical };
enum class Ends { round, square };

CopperPrimitive bar(Point centre, Axis axis, int32_t half_length, int32_t width, Ends ends)
{
    // a and b lie half_length either side of the centre; width is the full measure across the
    // axis.
    const Point half = axis == Axis::horizontal ? Point{half_length, 0} : Point{0, half_length};
    return {.shape = CopperShape::bar,
            .a = centre - half,
            .b = centre + half,
            .centre = centre,
            .width = width,
            .half_length = half_length,
            .square_ends = ends == Ends::square};
}

CopperPrimitive segment(Point a, Point b, int32_t bulge, int32_t width)
{
    return {.shape = CopperShape::segment, .a = a, .b = b, .bulge = bulge, .width = width};
}

/// Tails reach below a text's extent, and the pen half its width beyond every side: all that is copper too.
CopperPrimitive text_bar(const Item& text, int32_t stroke_width)
{
    // The extent is only the start: each stroke point that falls outside it stretches the box.
    Box box = font_text_extent(text.text, text.position(), text.height, text.rotation).box();
    for (const FontStroke& stroke : font_text_strokes(text.text, text.position(), text.height, text.rotation))
        for (const Point point : stroke)
            box = box.including(point);
    // The list form of minmax returns values; the two-argument form would leave references to
    // temporaries here.
    const auto [shorter, longer] = std::minmax({box.width(), box.height()});
    // The pen adds half its width on each side. A box of 200 by 50 with a pen of 10 gives a half
    // length of 105 and a width of 60.
    return bar(box.centre(), box.width() == longer ? Axis::horizontal : Axis::vertical,
               (longer + stroke_width) / 2, shorter + stroke_width, Ends::square);
}

} // namespace

CopperPrimitive pad_copper(PadStyle style, Point at, const SizesTable& sizes)
{
    const Sizes& size = sizes[style.size_index];
    const bool horizontal =
        style.kind == ItemKind::round_finger_horizontal || style.kind == ItemKind::square_finger_horizontal;
    const Axis axis = horizontal ? Axis::horizontal : Axis::vertical;
    switch (style.kind) {
    case ItemKind::round_finger_horizontal:
    case ItemKind::round_finger_vertical:
        // Round ends reach half the width past a and b, so that is taken off first. For a length
        // of 100 and a width of 60 the half length is 20: 40 between the end points plus 60 for
        // the ends makes 100.
        return bar(at, axis, (size.round_finger_length - size.round_finger_width) / 2,
                   size.round_finger_width, Ends::round);
    case ItemKind::square_finger_horizontal:
    case ItemKind::square_finger_vertical:
        // Square ends add nothing to the length, so the whole half length is used.
        return bar(at, axis, size.square_finger_length / 2, size.square_finger_width, Ends::square);
    case ItemKind::square_pad:
        return bar(at, axis, size.square_pad / 2, size.square_pad, Ends::square);
    default:
        return {.shape = CopperShape::spot, .a = at, .b = at, .centre = at, .width = size.round_pad};
    }
}

int item_copper_count(const Item& item)
{
    if (is_pad(item.kind))
        return item.point_count();
    // A track of n points has n - 1 segments; the max keeps one without points from giving -1.
    if (is_track(item.kind))
        return std::max(item.point_count() - 1, 0);
    if (is_fill(item.kind))
        return item.line_count();
    return item.kind == ItemKind::text ? 1 : 0;
}

CopperPrimitive item_copper_at(const Item& item, int index, const SizesTable& sizes)
{
    const int32_t track_width = sizes[item.size_index].track;
    if (is_track(item.kind))
        return segment(item.points[index], item.points[index + 1], item.bulge(index), track_width);
    if (is_fill(item.kind))
        return segment(item.line(index).a, item.line(index).b, 0, track_width);
    if (item.kind == ItemKind::text)
        return text_bar(item, track_width);
    // Only pads get this far with a valid index, since the count is 0 for the remaining kinds.
    return pad_copper(item.pad_style(), item.points[index], sizes);
}

std::vector<CopperPrimitive> item_copper(const Item& item, const SizesTable& sizes)
{
    std::vector<CopperPrimitive> primitives;
    for (int index = 0, count = item_copper_count(item); index < count; ++index)
        primitives.push_back(item_copper_at(item, index, sizes));
    return primitives;
}

} // namespace tessel
