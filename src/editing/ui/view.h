// The one view that every editor shows: its origin and zoom, conversions between thou and pixels, and
// lines and texts drawn in world units with the current pen.
#pragma once

#include "editing/viewport.h"
#include "geometry/vector_font.h"

#include <string_view>

namespace tessel {

/// The origin and the zoom. Whoever changes them redraws.
SavedView view_current();
void view_set_current(const SavedView& view);
int view_zoom();
void view_set_zoom(int zoom);
void view_set_origin(Point origin);

/// The current view over the whole drawing area.
Viewport view_viewport();

/// Where the pointer last was, in the world.
Point view_cursor();
void view_set_cursor(Point world);

/// While a page is printed the drawing layer takes thou, and these return what they are given.
Point view_to_screen(Point world);
int view_len_to_screen(int length);
Point view_px_to_world(Point pixel);
int view_px_len_to_world(int pixels);

bool view_in_window(Point world);
/// Whether anything inside `extent` could show. Always true while printing.
bool view_shows(const Box& extent);

/// Thin lines.
void view_move_to(Point to);
void view_line_to(Point to);
void view_draw_line(Point from, Point to);
void view_draw_rect(const Box& box);
/// The upright cross, 100 thou wide, that marks a datum.
void view_draw_datum(Point at);
void view_draw_string(std::string_view text, Point at, int height, int orientation = 0,
                      FontPitch pitch = FontPitch::normal);

/// At the pen's width. The arc turns clockwise from `from` to `to`.
void view_draw_arc(Point centre, Point from, Point to, int radius);
void view_draw_circle(Point centre, int radius);

/// A text in the screen font, centred on a point. False when it doesn't fit the window or a page is printed.
bool view_draw_label(std::string_view text, Point centre);

/// A line or an arc at the pen's width, with everything in pixels.
void view_draw_arc_segment(Point from, Point to, int bulge);
/// The outline of a rectangle, likewise in pixels.
void view_draw_pixel_rect(Point corner, Point size);

} // namespace tessel
