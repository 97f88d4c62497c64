/*
 * Builds the callbacks that draw a shape between fixed world points and the pointer's pixel, and
 * installs them. Anchors and lengths are captured in world units and converted at each call. Most
 * shapes depend on nothing but the pixel and the view; `Dogleg` also remembers which leg comes
 * first. Bands set through `rb_set_shape` or `ScopedBand` are wrapped to draw inside the view
 * area.
 */
#include "editing/ui/bands.h"

#include "editing/ui/view.h"
#include "geometry/arc.h"
#include "geometry/distance.h"
#include "shell/command_wait.h"
#include "shell/module_screen.h"

namespace tessel {
namespace {

int sign(int value)
{
    return (value > 0) - (value < 0);
}

void draw_to_pointer(Point world, Point pixel, int bulge)
{
    view_draw_arc_segment(view_to_screen(world), pixel, view_len_to_screen(bulge));
}

void draw_from_pointer(Point pixel, Point world, int bulge)
{
    view_draw_arc_segment(pixel, view_to_screen(world), view_len_to_screen(bulge));
}

/// A band may reach past the view area, but is drawn only inside it, never over a panel.
BandCallback clipped_to_view(BandCallback band)
{
    // An empty band must stay empty: wrapped, it would look set and throw when called.
    if (!band)
        return band;
    return [band = std::move(band)](bool on, Point pixel) {
        // The clip in force is put back after each call, so other drawing is not confined to the
        // view area.
        const Box clip = graf_inq_screen().clip;
        mod_apply_clip(ClipTo::view_area);
        band(on, pixel);
        graf_set_clip(clip);
    };
}

} // namespace

BandCallback rb_line(Point anchor)
{
    return [=](bool, Point pixel) { draw_to_pointer(anchor, pixel, 0); };
}

BandCallback rb_two_lines(Point from, Point to, int bulge)
{
    return [=](bool, Point pixel) {
        draw_to_pointer(from, pixel, bulge);
        draw_from_pointer(pixel, to, bulge);
    };
}

BandCallback rb_arc(Point from, Point to)
{
    return [=](bool, Point pixel) {
        const Point first = view_to_screen(from);
        const Point second = view_to_screen(to);
        // The offset is worked out from pixels, so unlike the other bulges it needs no conversion.
        view_draw_arc_segment(first, second, geo_chord_offset(first, second, pixel));
    };
}

BandCallback rb_circle_about(Point centre)
{
    return [=](bool, Point pixel) {
        graf_move(view_to_screen(centre));
        graf_circle(geo_distance(view_to_screen(centre), pixel));
    };
}

BandCallback rb_circle_of(int radius)
{
    return [=](bool, Point pixel) {
        graf_move(pixel);
        graf_circle(view_len_to_screen(radius));
    };
}

BandCallback rb_box(Point size)
{
    return [=](bool, Point pixel) {
        view_draw_pixel_rect(pixel, {view_len_to_screen(size.x), view_len_to_screen(size.y)});
    };
}

BandCallback rb_vertex_drag(std::vector<PickHit> vertices)
{
    return [vertices = std::move(vertices)](bool, Point pixel) {
        // The item is looked up at each call, so the hits must stay valid as long as the band is
        // in use.
        for (const PickHit& hit : vertices)
            rb_draw_vertex_drag(picked_item(hit), hit.point, pixel);
    };
}

void rb_draw_vertex_drag(const Item& item, int point, Point pixel)
{
    // The lines of a fill are not joined: each end has just the one neighbour.
    const bool fill = is_fill(item.kind);
    if (!is_track(item.kind) && !fill)
        return;
    // A bulge is kept under the first point of its section, hence `point - 1` here and `point`
    // below. Fill point 3 is tied to 2 alone, while track point 3 is tied to 2 and, if there is
    // one, 4.
    if (fill ? point % 2 == 1 : point > 0)
        draw_to_pointer(item.points[point - 1], pixel, item.bulge(point - 1));
    if (fill ? point % 2 == 0 : point + 1 < item.point_count())
        draw_from_pointer(pixel, item.points[point + 1], item.bulge(point));
}

BandCallback Dogleg::band(Point anchor)
{
    return [this, anchor](bool on, Point pixel) {
        const Point start = view_to_screen(anchor);
        // Only a call with `on` set may change the legs; one without it repeats the shape with the
        // legs as they stand.
        if (on)
            follow(pixel - start);
        graf_move(start);
        graf_draw(corner(start, pixel));
        graf_draw(pixel);
    };
}

Point Dogleg::corner(Point anchor, Point end) const
{
    if (legs_ == Legs::straight)
        return end;
    return legs_ == Legs::vertical_first ? Point{anchor.x, end.y} : Point{end.x, anchor.y};
}

void Dogleg::follow(Point offset)
{
    // From (0, 0) to (5, 0) the sign of x changes, giving vertical first; going on to (5, 3)
    // changes that of y, giving horizontal first. If both change at once, y decides.
    if (sign(offset.y) != sign(last_offset_.y))
        legs_ = Legs::horizontal_first;
    else if (sign(offset.x) != sign(last_offset_.x))
        legs_ = Legs::vertical_first;
    last_offset_ = offset;
}

void rb_set_shape(BandCallback band)
{
    mod_set_band_callback(clipped_to_view(std::move(band)));
}

// The old band is saved before the body replaces it. Nested scopes must end in reverse order for
// the right one to return.
ScopedBand::ScopedBand(BandCallback band) : before_(mod_band_callback())
{
    rb_set_shape(std::move(band));
}

ScopedBand::~ScopedBand()
{
    // Clipped already.
    mod_set_band_callback(std::move(before_));
}

ViewInput rb_drag_rect(Point corner)
{
    return view_wait_input([corner](bool, Point pixel) {
        view_draw_rect(Box::spanning(corner, clamp_to_world(view_px_to_world(pixel))));
    });
}

} // namespace tessel
