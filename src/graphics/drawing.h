// The drawing layer's pen and primitives: all that the suite draws in its view or on a page goes through
// here.
//
// Coordinates are pixels of the screen itself (so there are more of them on a high-density display), counted
// from the lower left corner with y upwards. While a page is printed they are thou. Any value is safe to
// pass.
#pragma once

#include "geometry/point.h"
#include "graphics/colours.h"

#include <span>
#include <string_view>

namespace tessel {

/// The write mask that lets a colour replace whatever lies beneath.
inline constexpr ColourIndex graf_all_planes_mask = 255;

struct DrawState {
    bool dash = false;
    int width = 1;
    bool exclusive_or = false;
    ColourIndex write_mask = graf_all_planes_mask;
    ColourIndex colour = 1;
};

struct GrafScreen {
    int width = 0;
    int height = 0;
    Box clip{}; ///< As last given to graf_set_clip.
    Point current{};
    int line_start_x = 0; ///< Where a new line of text begins.
    DrawState state;
    NamedColours named;
    LayerColours layer_colours{};
};

struct GrafFontInfo {
    int char_width = 0;
    int line_height = 0;
    int ascent = 0;
    int descent = 0;
    int extra_spacing = 0; ///< Left after each run of text.
};

const GrafScreen& graf_inq_screen();
const GrafFontInfo& graf_inq_font();

void graf_set_colour(ColourIndex colour);
/// Under the mask of a colour, that colour is merged into the picture and colour 0 takes it out again,
/// leaving the colours that share no bit with it.
void graf_set_writemask(ColourIndex mask);
void graf_all_planes();
/// The colour, on all planes.
void graf_select_colour(ColourIndex colour);
/// The colour, under its own mask.
void graf_select_plane_colour(ColourIndex colour);
/// No primitive touches a pixel twice, so what is drawn twice with exclusive-or leaves no trace.
void graf_set_xor(bool on);
/// 0 is the thinnest line. Wider lines have round ends.
void graf_set_width(int width);
/// Dotted lines are always thin.
void graf_set_dash(bool on);
void graf_fill_solid();
void graf_fill_hatched();
/// The length times the print scale while printing, else the length.
int graf_scale_len(int length);

/// The stack holds five states; a sixth is ignored.
void graf_push_state();
/// False when the stack is empty.
bool graf_pop_state();

/// Puts the drawing state back when it goes out of scope. It takes no room on the state stack.
class DrawStateScope {
public:
    DrawStateScope();
    ~DrawStateScope();
    DrawStateScope(const DrawStateScope&) = delete;
    DrawStateScope& operator=(const DrawStateScope&) = delete;

private:
    DrawState saved_;
};

/// Confines drawing on the screen to the box, edges included. All zero means the whole window.
void graf_set_clip(const Box& box);

void graf_move(Point to);
/// A thin line leaves out its last pixel, so that joined lines don't cancel under exclusive-or.
void graf_draw(Point to);
void graf_rdraw(int dx, int dy);
/// One pixel in the current colour, whatever the write mask and exclusive-or say.
void graf_point(Point at);
/// A dot like graf_point's at every pairing of an x with a y, enlarged on a high-density display.
void graf_point_grid(std::span<const int> xs, std::span<const int> ys);
/// About the current point.
void graf_circle(int radius);
void graf_fill_circle(int radius);
/// Clockwise from one end to the other; a whole circle when they lie in one direction from the centre.
void graf_arc(Point centre, Point from, Point to, int radius);
/// `corner` is the lower left pixel.
void graf_fill_rect(Point corner, int width, int height);
void graf_polygon(std::span<const Point> corners);

/// Writes Latin-1 text with its baseline at the current point, which moves on.
/// Bell, backspace, tab, new line and carriage return act as on a terminal.
void graf_write_string(std::string_view text);
void graf_char(char character);

/// The attention and error bell of the whole suite.
void graf_bell();
/// How often the bell has rung, for those who can't hear it.
int graf_bell_count();

} // namespace tessel
