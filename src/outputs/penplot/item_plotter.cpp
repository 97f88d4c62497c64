/*
 * Sends each graphic item to the drawing routine for its kind and turns board lengths into paper
 * lengths on the way. Pads become PaperPad values for the pad passes, while tracks, fill lines and
 * stroked letters all end up in plot_track_passes. The mode decides how far the user's fill and
 * shape settings apply: they count for artwork, and the circuit modes mostly replace them with
 * fixed choices. The caller selects the pen, and for board layers calls set_layer, before
 * plotting.
 */
#include "outputs/penplot/item_plotter.h"

#include "geometry/vector_font.h"
#include "outputs/penplot/track_path.h"

namespace tessel::penplot {
namespace {

// Every kind other than the two vertical ones yields x, so callers pass finger kinds only.
FingerAxis axis_of(ItemKind finger)
{
    const bool upright =
        finger == ItemKind::round_finger_vertical || finger == ItemKind::square_finger_vertical;
    return upright ? FingerAxis::y : FingerAxis::x;
}

} // namespace

// Settings and sizes are copied, but the plotter is held by reference and has to outlive this
// object. The plane sizes are worked out once here and share the index of the size table.
ItemPlotter::ItemPlotter(Plotter& plotter, const PenPlotSettings& settings, const SizesTable& sizes,
                         const HeatReliefTable& reliefs, const ItemList& drilled_pads)
    : plotter_(plotter), settings_(settings), sizes_(sizes), plane_sizes_(geo_plane_sizes(sizes, reliefs)),
      drilled_pads_(drilled_pads)
{
}

void ItemPlotter::plot_items(const ItemList& list, ItemMode mode)
{
    for (const Item& item : list)
        pen_plot_item(item, mode);
}

// One pad item can stand for many pads, one at each of its points. A kind that matches no branch
// draws nothing.
void ItemPlotter::pen_plot_item(const Item& item, ItemMode mode)
{
    if (is_any_pad(item.kind)) {
        for (const Point at : item.points)
            plot_pad(item.pad_style(), at, mode);
    } else if (is_track(item.kind)) {
        plot_track(item, mode);
    } else if (is_fill(item.kind)) {
        // A fill is plotted line by line, each as a track of its own, so track settings and hole
        // clearance apply to it too.
        for (int line = 0; line < item.line_count(); ++line)
            plot_track(fill_line_as_track(item, line), mode);
    } else if (item.kind == ItemKind::circle) {
        plot_circle(item, mode);
    } else if (item.kind == ItemKind::text) {
        plot_text_item(item, mode);
    } else if (item.kind == ItemKind::part_label) {
        plot_part_label(item);
    }
}

PenPadType ItemPlotter::pad_fill() const
{
    // Hollow pads leave room for the hole, which only the drilled layer shows; on other layers
    // they are filled. Until set_layer is called the drilled layer is assumed.
    const bool has_no_hole = settings_.pad_type == PenPadType::hollow && layer_ != drilled_layer;
    return has_no_hole ? PenPadType::filled : settings_.pad_type;
}

TrackStyle ItemPlotter::track_style(int size_index, ItemMode mode) const
{
    return {scaled(sizes_[size_index].track),
            mode == ItemMode::artwork ? settings_.track_type : PenTrackType::filled, settings_.track_shape};
}

void ItemPlotter::plot_pad(PadStyle style, Point at, ItemMode mode)
{
    const Sizes& size = sizes_[style.size_index];
    const PlaneSize& plane_size = plane_sizes_[style.size_index];
    const auto pad = [&](int width) {
        return PaperPad{plotter_.transform().point(at), scaled(width), scaled(size.drill), pad_fill()};
    };
    // Outside artwork a round pad is a filled octagon whatever the settings say; the junctions of
    // a schematic are drawn this way.
    const auto plot_round = [&](PaperPad disc) {
        if (mode != ItemMode::artwork)
            disc.fill = PenPadType::filled;
        plot_round_pad(plotter_, disc,
                       mode == ItemMode::artwork ? settings_.pad_shape : PenPadShape::octagonal);
    };

    switch (style.kind) {
    case ItemKind::round_finger_horizontal:
    case ItemKind::round_finger_vertical: {
        // The straight part between the two round ends. A finger 100 long and 60 wide has 40 of
        // it, so each end's centre lies 20 from the middle. A finger no longer than it is wide
        // gets 0 and becomes a plain round pad.
        const int64_t straight =
            std::max(int64_t{size.round_finger_length} - size.round_finger_width, int64_t{0});
        return plot_round_finger(plotter_, pad(size.round_finger_width), axis_of(style.kind),
                                 scaled(straight / 2), settings_.pad_shape);
    }
    case ItemKind::square_finger_horizontal:
    case ItemKind::square_finger_vertical:
        return plot_square_finger(plotter_, pad(size.square_finger_width), axis_of(style.kind),
                                  scaled(size.square_finger_length));
    case ItemKind::square_pad:
        return plot_square_pad(plotter_, pad(size.square_pad));
    case ItemKind::heat_relief:
        return plot_heat_relief(plane_size, at);
    case ItemKind::antipad:
        return plot_round(pad(plane_size.antipad_diameter));
    default:
        return plot_round(pad(size.round_pad));
    }
}

// Four bars surround the hole, two upright and two level, each at the relief offset from the
// centre. With an offset of 30 and a half extent of 50, the first bar runs from (30, -50) to (30,
// 50). Hollow counts as filled here.
void ItemPlotter::plot_heat_relief(const PlaneSize& size, Point at)
{
    const auto plot_bar = [&](Point middle, Point half) {
        const PlotTransform& transform = plotter_.transform();
        plot_relief_bar(plotter_, transform.point(at + middle - half), transform.point(at + middle + half),
                        scaled(size.relief_width), settings_.pad_type != PenPadType::unfilled);
    };
    for (const int x : {size.relief_offset, -size.relief_offset})
        plot_bar({x, 0}, {0, size.relief_half_extent});
    for (const int y : {size.relief_offset, -size.relief_offset})
        plot_bar({0, y}, {size.relief_half_extent, 0});
}

void ItemPlotter::plot_track(const Item& item, ItemMode mode)
{
    if (item.point_count() < 2)
        return;
    // Dropping repeated points can leave a single one, so the count is tested again before the
    // ends are trimmed.
    Item track = without_repeated_points(item);
    if (mode == ItemMode::artwork && settings_.pad_type == PenPadType::hollow && track.point_count() >= 2)
        keep_clear_of_holes(track);
    plot_track_passes(plotter_, track, track_style(track.size_index, mode));
}

// Shortens each end that lies on a drilled pad by the hole's radius plus half the pen, so that the
// edge of the line stops at the hole. A drill of 40 and a pen that covers 10 on the board take off
// 20 + 5 = 25. Points in the middle of the track are not looked at.
void ItemPlotter::keep_clear_of_holes(Item& track) const
{
    const int half_pen = plotter_.transform().board_length(plotter_.pen_width()) / 2;
    for (const TrackEnd end : {TrackEnd::first, TrackEnd::last}) {
        // Read anew for each end, as trimming the first end may already have changed the track.
        const Point tip = end == TrackEnd::first ? track.points.front() : track.points.back();
        if (const auto size_index = drilled_pads_.pick_size_at_point(tip))
            trim_track_end(track, end, sizes_[*size_index].drill / 2 + half_pen);
    }
}

void ItemPlotter::plot_circle(const Item& circle, ItemMode mode)
{
    if (circle.radius() == 0)
        return;
    // The plotter draws a circle around the pen's position, so the pen goes to the centre first.
    plotter_.plot_move(circle.centre());
    const int radius = scaled(circle.radius());
    const TrackStyle style = track_style(circle.size_index, mode);
    if (mode != ItemMode::artwork || style.type == PenTrackType::no_width ||
        style.width <= plotter_.pen_width())
        return plotter_.circle(radius);
    // Pairs of circles work inwards from both edges of the line. With a width of 50, a pen of 10
    // and a step of 8, the offsets are 20, 12 and 4. Without filling, only the first pair is
    // drawn.
    int offset = (style.width - plotter_.pen_width()) / 2;
    do {
        plotter_.circle(radius + offset);
        plotter_.circle(radius - offset);
        offset -= plotter_.pass_step();
    } while (offset > 0 && style.type == PenTrackType::filled);
}

void ItemPlotter::plot_text_item(const Item& text, ItemMode mode)
{
    if (text.height == 0)
        return;
    // Only this mode uses the plotter's lettering. The others draw the vector font, as single
    // lines for a schematic and with the text's own track width for artwork.
    if (mode == ItemMode::circuit) {
        plotter_.text_direction(text.rotation);
        return plotter_.plot_text(text.text, text.position(), text.height);
    }
    TrackStyle style = track_style(text.size_index, mode);
    if (mode != ItemMode::artwork)
        style.type = PenTrackType::no_width;
    for (FontStroke& stroke : font_text_strokes(text.text, text.position(), text.height, text.rotation)) {
        // A stroke is drawn as a track, and a track needs two points; a lone point is no dot here.
        if (stroke.size() >= 2)
            plot_track_passes(plotter_, make_track(text.size_index, std::move(stroke)), style);
    }
}

void ItemPlotter::plot_part_label(const Item& label)
{
    // The first placement with its flag set is the one drawn, and later ones are ignored. The mode
    // plays no part, so labels are in the plotter's lettering everywhere.
    const auto placement = std::ranges::find_if(label.placements, &TextPlacement::flag);
    if (placement == label.placements.end() || placement->height == 0)
        return;
    plotter_.text_direction(placement->rotation);
    plotter_.plot_text(label.text, placement->position, placement->height);
}

} // namespace tessel::penplot
