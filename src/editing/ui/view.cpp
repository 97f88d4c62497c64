/*
 * Keeps the origin, zoom, cursor and pen of the shared view in `state`, and converts and draws by
 * them. Conversions build a fresh `Viewport` from that state and the window, so a new origin or
 * zoom counts from the next call on, before any redraw. Lines, arcs and stroked texts in world
 * units go out through a `Projection`, while the two functions that take pixels call the drawing
 * layer directly.
 */
#include "editing/ui/view.h"

#include "editing/ui/projection.h"
#include "geometry/arc.h"
#include "geometry/distance.h"
#include "graphics/drawing.h"
#include "graphics/screen.h"
#include "shell/module_screen.h"

#include <utility>

namespace tessel {
namespace {

/// A stored view may hold anything; this is further than any pan goes.
constexpr Box origin_limits = world_box.grown(1 << 24);
constexpr int datum_arm = 50;

struct ViewState {
    SavedView current{};
    Point cursor{};
    // In world units, and separate from the drawing layer's own pen, which the pixel functions
    // move without changing this.
    Point pen_position{};
};

ViewState state;

} // namespace

SavedView view_current()
{
    return state.current;
}

void view_set_current(const SavedView& view)
{
    // Going through both setters clamps a stored view whose origin or zoom is out of range.
    view_set_origin(view.origin);
    view_set_zoom(view.zoom);
}

int view_zoom()
{
    return state.current.zoom;
}

void view_set_zoom(int zoom)
{
    state.current.zoom = std::clamp(zoom, min_zoom, max_zoom);
}

void view_set_origin(Point origin)
{
    state.current.origin = geo_nearest_in_box(origin_limits, origin);
}

Viewport view_viewport()
{
    return {state.current.origin, state.current.zoom, mod_window_rect().high};
}

Point view_cursor()
{
    return state.cursor;
}

void view_set_cursor(Point world)
{
    state.cursor = world;
}

Point view_to_screen(Point world)
{
    return graf_is_printing() ? world : view_viewport().to_screen(world);
}

int view_len_to_screen(int length)
{
    return graf_is_printing() ? length : view_viewport().len_to_screen(length);
}

Point view_px_to_world(Point pixel)
{
    return graf_is_printing() ? pixel : view_viewport().to_world(pixel);
}

int view_px_len_to_world(int pixels)
{
    return graf_is_printing() ? pixels : view_viewport().len_to_world(pixels);
}

bool view_in_window(Point world)
{
    return view_viewport().visible().contains(world);
}

bool view_shows(const Box& extent)
{
    return Projection{}.shows(extent, 0);
}

void view_move_to(Point to)
{
    // `view_line_to` sets no width, so it relies on this. The width stays 0 afterwards; set it
    // again before a wide arc or circle.
    graf_set_width(0);
    state.pen_position = to;
}

void view_line_to(Point to)
{
    Projection{}.line(std::exchange(state.pen_position, to), to);
}

void view_draw_line(Point from, Point to)
{
    view_move_to(from);
    view_line_to(to);
}

void view_draw_rect(const Box& box)
{
    // Each corner gets a line drawn to it, so the outline closes when the last corner is this
    // upper left one.
    view_move_to({box.low.x, box.high.y});
    for (const Point corner : geo_box_corners(box))
        view_line_to(corner);
}

void view_draw_datum(Point at)
{
    for (const Point arm : {Point{datum_arm, 0}, Point{0, datum_arm}})
        view_draw_line(at - arm, at + arm);
}

void view_draw_string(std::string_view text, Point at, int height, int orientation, FontPitch pitch)
{
    const Projection view;
    graf_set_width(0);
    for (const FontStroke& stroke : font_text_strokes(text, at, height, orientation, pitch)) {
        // Starting at 1 means that a stroke of fewer than two points draws nothing.
        for (size_t i = 1; i < stroke.size(); ++i)
            view.line(stroke[i - 1], stroke[i]);
    }
}

void view_draw_arc(Point centre, Point from, Point to, int radius)
{
    Projection{}.arc(centre, from, to, radius);
    // Lets `view_line_to` go on from the end of the arc.
    state.pen_position = to;
}

void view_draw_circle(Point centre, int radius)
{
    Projection{}.circle(centre, radius);
}

bool view_draw_label(std::string_view text, Point centre)
{
    if (graf_is_printing() || text.empty() || !view_in_window(centre))
        return false;
    const GrafFontInfo& font = graf_inq_font();
    // Eight characters of 8 pixels are 64 pixels wide; at zoom 5 that is 256 thou, so half is 128.
    const Point half{view_px_len_to_world(static_cast<int>(text.size()) * font.char_width) / 2,
                     view_px_len_to_world(font.ascent) / 2};
    // The window is an upright rectangle, so two opposite corners inside it mean that the whole
    // text fits.
    if (!view_in_window(centre - half) || !view_in_window(centre + half))
        return false;
    graf_move(view_to_screen(centre - half));
    graf_write_string(text);
    return true;
}

void view_draw_arc_segment(Point from, Point to, int bulge)
{
    if (bulge == 0) {
        graf_move(from);
        graf_draw(to);
    } else if (const auto circle = geo_arc_centre(from, to, bulge)) {
        // The radius has the sign of the bulge. An anticlockwise arc has its ends swapped, so
        // `graf_arc` gets them in clockwise order either way. Coinciding ends give no circle, and
        // nothing is drawn.
        const bool clockwise = circle->radius > 0;
        graf_arc(circle->centre, clockwise ? from : to, clockwise ? to : from, std::abs(circle->radius));
    }
}

void view_draw_pixel_rect(Point corner, Point size)
{
    graf_move(corner);
    graf_rdraw(size.x, 0);
    graf_rdraw(0, size.y);
    graf_rdraw(-size.x, 0);
    graf_rdraw(0, -size.y);
}

} // namespace tessel
