/*
 * Draws an item by its kind, with dimensions from the job's size table and a style that chooses
 * filled or outlined pads and wide or thin lines. Dimensions start in thou; pads are tested
 * against the view and scaled before they reach the finger, box and round primitives, while lines
 * go to the projection in thou. Each drawing path sets the pen width it needs, so items of
 * different kinds can follow one another in any order.
 */
#include "editing/ui/item_painter.h"

#include "editing/ui/view.h"
#include "graphics/drawing.h"

#include <cstdlib>

namespace tessel {
namespace {

int at_least_one(int length)
{
    // Keeps a shape that scales down to nothing visible as a single pixel.
    return std::max(length, 1);
}

} // namespace

ItemPainter::ItemPainter(const JobParameters& parameters, ItemStyle style)
    : parameters_(parameters), style_(style)
{
}

ItemPainter::~ItemPainter()
{
    graf_set_width(0);
}

// Calls draw_at with the scaled centre of each pad in view. The reach is how far the pad extends
// from its centre, in thou; if it is too small, pads vanish at the edge of the view while part of
// them should still show. The pen is thinned first, as a track may have left it wide.
template <typename DrawAt>
void ItemPainter::for_each_pad(const Item& item, int64_t reach, DrawAt draw_at)
{
    graf_set_width(0);
    for (const Point at : item.points) {
        if (view_.shows(at, reach))
            draw_at(view_.point(at));
    }
}

void ItemPainter::view_render_item(const Item& item)
{
    // The index is not checked here, so an item must come with one that lies inside the size
    // table.
    const Sizes& size = parameters_.sizes[item.size_index];
    switch (item.kind) {
    case ItemKind::round_finger_horizontal:
    case ItemKind::round_finger_vertical:
        return draw_round_fingers(item, size.round_finger_length, size.round_finger_width,
                                  item.kind == ItemKind::round_finger_vertical);
    case ItemKind::square_finger_horizontal:
        return draw_boxes(item, size.square_finger_length, size.square_finger_width);
    // A vertical finger is the horizontal one with its two dimensions exchanged.
    case ItemKind::square_finger_vertical:
        return draw_boxes(item, size.square_finger_width, size.square_finger_length);
    case ItemKind::round_pad:
        return draw_rounds(item, size.round_pad);
    case ItemKind::square_pad:
        return draw_boxes(item, size.square_pad, size.square_pad);
    case ItemKind::heat_relief:
        return draw_reliefs(item, plane_size(item));
    case ItemKind::antipad:
        return draw_rounds(item, plane_size(item).antipad_diameter);
    case ItemKind::arc_track:
    case ItemKind::track:
        return draw_segments(item, 1);
    case ItemKind::fill_first:
    case ItemKind::fill_continuation:
        return draw_segments(item, 2);
    case ItemKind::circle:
        // The pen is set while the arguments are evaluated, and so before the circle is drawn.
        return view_.circle(item.centre(), item.radius(), use_line_pen(item));
    case ItemKind::text:
        return draw_text(item, item.position(), item.height, item.rotation);
    case ItemKind::part_label: {
        const TextPlacement& placement = item.placements[font_label_orient()];
        return draw_text(item, placement.position, placement.height, placement.rotation);
    }
    case ItemKind::unused:
        return;
    }
}

void ItemPainter::draw_holes(const Item& item)
{
    const int radius = parameters_.sizes[item.size_index].drill / 2;
    const int drawn_radius = view_.length(radius);
    // Unlike pads, holes have no minimum size: one that scales to 0 is left out, as is a drill of
    // 0.
    if (is_pad(item.kind) && drawn_radius > 0)
        for_each_pad(item, radius, [&](Point at) { round(at, drawn_radius); });
}

void ItemPainter::draw_round_fingers(const Item& item, int length, int width, bool upright)
{
    const int drawn_width = view_.length(width);
    // Only the part between the round ends counts as straight. A finger that scales to 30 by 10
    // gets a straight part of 20, and its two ends of radius 5 make up the rest.
    const int straight = at_least_one(view_.length(length) - drawn_width);
    for_each_pad(item, std::max(length, width) / 2,
                 [&](Point at) { view_draw_finger(at, straight, drawn_width, upright); });
}

void ItemPainter::draw_boxes(const Item& item, int width, int height)
{
    const Point size{at_least_one(view_.length(width)), at_least_one(view_.length(height))};
    for_each_pad(item, std::max(width, height) / 2, [&](Point at) { view_draw_box(at, size.x, size.y); });
}

void ItemPainter::draw_rounds(const Item& item, int diameter)
{
    const int radius = at_least_one(view_.length(diameter / 2));
    for_each_pad(item, diameter / 2, [&](Point at) { round(at, radius); });
}

void ItemPainter::draw_reliefs(const Item& item, const PlaneSize& size)
{
    const int offset = view_.length(size.relief_offset);
    const int width = view_.length(size.relief_width);
    // The round ends are part of the extent. With a scaled half extent of 30 and a width of 10 the
    // straight part is 50, reaching 25 each way, and the end radius of 5 brings it to 30.
    const int straight = std::max(2 * view_.length(size.relief_half_extent) - width, 0);
    for_each_pad(item, int64_t{size.relief_offset} + size.relief_width, [&](Point at) {
        // Four fingers surround the centre: upright ones on two opposite sides and level ones on
        // the other two.
        for (const int side : {-offset, offset}) {
            view_draw_finger(at + Point{side, 0}, straight, width, true);
            view_draw_finger(at + Point{0, side}, straight, width, false);
        }
    });
}

void ItemPainter::draw_segments(const Item& item, int stride)
{
    const int width = use_line_pen(item);
    // A stride of 1 joins each point to the next, while 2 takes them as separate pairs: 6 points
    // give 5 sections of a track but 3 lines of a fill.
    for (int i = 0; i + 1 < item.point_count(); i += stride)
        view_.segment(item.points[i], item.points[i + 1], item.bulge(i), width);
}

void ItemPainter::draw_text(const Item& item, Point at, int height, int orientation)
{
    const int width = use_line_pen(item);
    // Descenders and accents reach out of a text's extent.
    const int64_t overhang = std::abs(int64_t{height}) + width;
    // Tests the whole text before its strokes are worked out. The height may be negative, hence
    // its absolute value, and it is widened first so that this cannot overflow.
    if (!view_.shows(font_text_extent(item.text, at, height, orientation).box(), overhang))
        return;
    for (const FontStroke& stroke : font_text_strokes(item.text, at, height, orientation)) {
        // A stroke of one point is a dot. The loop below needs two points to draw anything, so the
        // dot becomes a line of no length.
        if (stroke.size() == 1)
            view_.line(stroke[0], stroke[0], width);
        for (size_t i = 1; i < stroke.size(); ++i)
            view_.line(stroke[i - 1], stroke[i], width);
    }
}

void ItemPainter::view_draw_finger(Point centre, int straight, int width, bool upright) const
{
    const int radius = width / 2;
    const Point along = upright ? Point{0, straight} : Point{straight, 0};
    const Point first = centre - Point{along.x / 2, along.y / 2};
    // Measured from the first end, so rounding doesn't shorten an odd length: with 5, the ends lie
    // at -2 and +3 from the centre.
    const Point second = first + along;
    // One radius at right angles to the finger; used with both signs, it gives the two long edges
    // and the ends of the arcs.
    const Point leftwards = upright ? Point{-radius, 0} : Point{0, radius};

    // The body is widened to the discs: a width of 10 gives radius 5, whose disc is 11 pixels
    // across, and 10 | 1 is 11 too.
    if (style_.pads_filled) {
        // An odd width matches the discs, which have a middle pixel.
        view_draw_box(centre, upright ? width | 1 : straight, upright ? straight : width | 1);
        round(first, radius);
        round(second, radius);
        return;
    }
    for (const Point side : {leftwards, -leftwards}) {
        graf_move(first + side);
        graf_draw(second + side);
    }
    // At a width of 0 or 1 the radius is 0, both edges fall on the same line, and there is no end
    // to round off.
    if (radius > 0) {
        // The arc's end points are exchanged between the two calls, so that the half circles face
        // opposite ways.
        graf_arc(first, first - leftwards, first + leftwards, radius);
        graf_arc(second, second + leftwards, second - leftwards, radius);
    }
}

void ItemPainter::view_draw_box(Point centre, int width, int height) const
{
    const Point corner = centre - Point{width / 2, height / 2};
    if (style_.pads_filled)
        graf_fill_rect(corner, width, height);
    else
        view_draw_pixel_rect(corner, {width, height});
}

void ItemPainter::round(Point centre, int radius) const
{
    // The circle calls take only a radius and draw about the current position, so the move must
    // come first.
    graf_move(centre);
    if (style_.pads_filled)
        graf_fill_circle(radius);
    else
        graf_circle(radius);
}

int ItemPainter::use_line_pen(const Item& item) const
{
    const int width = style_.tracks_at_width ? parameters_.sizes[item.size_index].track : 0;
    // A track width that scales below 1 still gets a pen of 1, whereas a size of 0 or less, or the
    // thin style, gives 0. The returned width stays in thou for the projection.
    graf_set_width(width > 0 ? at_least_one(view_.length(width)) : 0);
    return std::max(width, 0);
}

const PlaneSize& ItemPainter::plane_size(const Item& item)
{
    // Worked out for the first heat relief or antipad and kept as long as the painter lives, so
    // the size table must not change in that time.
    if (!plane_sizes_)
        plane_sizes_ = geo_plane_sizes(parameters_.sizes, parameters_.heat_reliefs);
    return (*plane_sizes_)[item.size_index];
}

} // namespace tessel
