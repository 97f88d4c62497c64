/*
 * Turns the suite's drawing calls into operations on one of two devices: the printed page while
 * layer.page is set, else the screen. Setters change the shared layer and mark the pen dirty; the
 * next primitive that asks device() for its target builds the pen from colour, write mask and
 * exclusive-or. A primitive must therefore get its target from device(), or it could draw with an
 * outdated pen. Lines, text and relative moves share the current point, and sums on it saturate
 * instead of overflowing.
 */
#include "graphics/drawing.h"

#include "graphics/device/page_device.h"
#include "graphics/device/screen_device.h"
#include "graphics/layer.h"

#include <QApplication>

#include <algorithm>
#include <limits>
#include <optional>

namespace tessel {

using graf::layer;
using graf::Pen;
using graf::RasterOp;
using graf::screen_device;

namespace {

constexpr std::size_t state_stack_depth = 5;
constexpr int tab_characters = 8;
constexpr char rub_out = 127;
// Each of these needs a case in graf_control_char: they are taken out of the text before it
// reaches the device, so one without a case would vanish.
constexpr std::string_view control_characters = "\a\b\t\n\r\x7f";

int bells_rung = 0;

// A change to what the pen is made from must come through here or set pen_dirty itself, as the two
// fill setters do.
DrawState& state_to_change()
{
    layer.pen_dirty = true;
    return layer.screen.state;
}

Pen graf_make_pen(ColourIndex colour, RasterOp op)
{
    const DrawState& state = layer.screen.state;
    return {graf_inq_rgb(colour), op, state.width, state.dash, layer.hatched};
}

/// The pen that acts like the colour on the planes of the write mask. A true-colour picture has no planes, so
/// the mask's own colour stands for them, which works only when the colour fills all of them or none.
std::optional<Pen> set_rop(const DrawState& state)
{
    const ColourIndex mask = state.write_mask;
    if (mask == graf_all_planes_mask)
        return graf_make_pen(state.colour, state.exclusive_or ? RasterOp::exclusive_or : RasterOp::copy);
    // With mask 4, colour 5 fills the mask, so colour 4 is merged in; colour 2 shares no bit with
    // it, so colour 4 is taken out. With mask 6, colour 2 fills only a part, and no pen can stand
    // for it.
    if ((state.colour & mask) == mask)
        return graf_make_pen(mask, state.exclusive_or ? RasterOp::exclusive_or : RasterOp::merge);
    if ((state.colour & mask) == 0)
        return graf_make_pen(mask, state.exclusive_or ? RasterOp::none : RasterOp::mask_not_pen);
    return std::nullopt;
}

void realise_pen(graf::Device& device)
{
    // Cleared first, so that a mask without a pen is reported once for each change and not at
    // every primitive. Until the next change the device keeps its former pen.
    layer.pen_dirty = false;
    const DrawState& state = layer.screen.state;
    // A page takes the colour as it is; write mask and exclusive-or have no effect there.
    if (const auto pen = layer.page ? graf_make_pen(state.colour, RasterOp::copy) : set_rop(state)) {
        device.set_pen(*pen);
    } else {
        // Keeps the redraw hook from running while the box is up, in the middle of a primitive.
        const RepaintHold hold;
        graf_error_box("In set_rop, multidraw not yet coded");
    }
}

/// The current device, with the current pen.
graf::Device& device()
{
    // Both devices share one dirty flag, so whoever switches between them must set it too, as the
    // end of a print does.
    graf::Device& current = layer.page ? static_cast<graf::Device&>(*layer.page) : screen_device();
    if (layer.pen_dirty)
        realise_pen(current);
    return current;
}

int saturated_sum(int a, int b)
{
    using Limits = std::numeric_limits<int>;
    // The sum is taken in 64 bits, where two ints can't overflow: 2147483647 + 1 comes back as
    // 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

Point from_current(int dx, int dy)
{
    return {saturated_sum(layer.screen.current.x, dx), saturated_sum(layer.screen.current.y, dy)};
}

int magnitude(int radius)
{
    // The lowest int has no positive counterpart, so -2147483648 is raised to -2147483647 before
    // its sign is dropped.
    return std::abs(std::max(radius, -std::numeric_limits<int>::max()));
}

void graf_control_char(char character)
{
    const GrafFontInfo& font = graf_inq_font();
    switch (character) {
    case '\a':
        return graf_bell();
    case '\b':
        return graf_move(from_current(-font.char_width, 0));
    case '\t':
        // Eight characters on from the current point, not to a fixed column: 80 pixels when a
        // character is 10 wide.
        return graf_move(from_current(tab_characters * font.char_width, 0));
    case '\n':
        return graf_move({layer.screen.line_start_x, from_current(0, -font.line_height).y});
    case '\r':
        return graf_move({layer.screen.line_start_x, layer.screen.current.y});
    case rub_out:
        return;
    }
}

} // namespace

void graf::set_draw_state(const DrawState& state)
{
    state_to_change() = state;
}

const GrafScreen& graf_inq_screen()
{
    return layer.screen;
}

const GrafFontInfo& graf_inq_font()
{
    return screen_device().font().info();
}

void graf_set_colour(ColourIndex colour)
{
    state_to_change().colour = colour;
}

void graf_set_writemask(ColourIndex mask)
{
    state_to_change().write_mask = mask;
}

void graf_all_planes()
{
    graf_set_writemask(graf_all_planes_mask);
}

void graf_select_colour(ColourIndex colour)
{
    graf_all_planes();
    graf_set_colour(colour);
}

void graf_select_plane_colour(ColourIndex colour)
{
    graf_set_writemask(layer.page ? graf_all_planes_mask : colour);
    graf_set_colour(colour);
}

void graf_set_xor(bool on)
{
    state_to_change().exclusive_or = on;
}

void graf_set_width(int width)
{
    // On a page the state holds the width already scaled, so putting back a state saved there must
    // not scale it again.
    if (layer.page)
        width = graf_scale_len(width == 0 ? layer.page->thin_line_width() : width);
    if (width != layer.screen.state.width)
        state_to_change().width = width;
}

void graf_set_dash(bool on)
{
    state_to_change().dash = on;
}

void graf_fill_solid()
{
    // The hatch lies outside DrawState, so neither the state stack nor DrawStateScope puts it
    // back.
    layer.hatched = false;
    layer.pen_dirty = true;
}

void graf_fill_hatched()
{
    layer.hatched = true;
    layer.pen_dirty = true;
}

int graf_scale_len(int length)
{
    return layer.page ? layer.page->scaled(length) : length;
}

void graf_push_state()
{
    if (layer.state_stack.size() < state_stack_depth)
        layer.state_stack.push_back(layer.screen.state);
}

bool graf_pop_state()
{
    if (layer.state_stack.empty())
        return false;
    // The state must be copied before the pop destroys the entry it is read from.
    graf::set_draw_state(layer.state_stack.back());
    layer.state_stack.pop_back();
    return true;
}

DrawStateScope::DrawStateScope() : saved_(layer.screen.state) {}

DrawStateScope::~DrawStateScope()
{
    graf::set_draw_state(saved_);
}

// In a window of 800 by 600, a box from (0, 0) to (799, 599) sets no clip on the device, while one
// to (798, 599) does. The layer keeps the box as given either way.
void graf_set_clip(const Box& box)
{
    GrafScreen& screen = layer.screen;
    screen.clip = box;
    // A box round the whole window goes on meaning that when the window grows.
    const bool whole_window =
        box == Box{} || (box.low.x <= 0 && box.low.y <= 0 && box.high.x >= screen.width - 1 &&
                         box.high.y >= screen.height - 1);
    screen_device().set_clip(whole_window ? std::nullopt : std::optional(box));
}

// Remembers whether the device was unclipped, since the box alone can't tell: one that covered the
// window on entry may be smaller than the window on exit.
graf::ClipScope::ClipScope() : box_(layer.screen.clip), whole_window_(!screen_device().clip()) {}

graf::ClipScope::~ClipScope()
{
    layer.screen.clip = box_;
    screen_device().set_clip(whole_window_ ? std::nullopt : std::optional(box_));
}

void graf_move(Point to)
{
    // Only a move sets where the next line of text begins; drawing and writing advance the current
    // point alone.
    layer.screen.current = to;
    layer.screen.line_start_x = to.x;
}

void graf_draw(Point to)
{
    device().line(layer.screen.current, to);
    layer.screen.current = to;
}

void graf_rdraw(int dx, int dy)
{
    graf_draw(from_current(dx, dy));
}

void graf_point(Point at)
{
    layer.screen.current = at;
    device().dot(at, 1, graf_inq_rgb(layer.screen.state.colour));
}

void graf_point_grid(std::span<const int> xs, std::span<const int> ys)
{
    // The ratio is cut to a whole number and is at least 1, so 1.5 gives dots of 1 pixel and 2.0
    // gives 2.
    const int size = std::max(1, static_cast<int>(screen_device().pixel_ratio()));
    const Rgb colour = graf_inq_rgb(layer.screen.state.colour);
    graf::Device& target = device();
    for (const int y : ys) {
        for (const int x : xs)
            target.dot({x, y}, size, colour);
    }
}

void graf_circle(int radius)
{
    device().circle(layer.screen.current, magnitude(radius));
}

void graf_fill_circle(int radius)
{
    device().disc(layer.screen.current, magnitude(radius));
}

void graf_arc(Point centre, Point from, Point to, int radius)
{
    device().arc(centre, from, to, magnitude(radius));
}

void graf_fill_rect(Point corner, int width, int height)
{
    device().rectangle(corner, width, height);
}

void graf_polygon(std::span<const Point> corners)
{
    device().polygon(corners);
}

void graf_write_string(std::string_view text)
{
    while (!text.empty()) {
        // "ab\ncd" is handled as the run "ab", the control character, then the run "cd". Each pass
        // removes at least one character, so the loop ends.
        const std::string_view run = text.substr(0, text.find_first_of(control_characters));
        if (run.empty()) {
            graf_control_char(text.front());
            text.remove_prefix(1);
        } else {
            const int width = device().text(layer.screen.current, run);
            layer.screen.current = from_current(width + graf_inq_font().extra_spacing, 0);
            text.remove_prefix(run.size());
        }
    }
}

void graf_char(char character)
{
    if (control_characters.find(character) != std::string_view::npos)
        return graf_control_char(character);
    device().text(layer.screen.current, {&character, 1});
    layer.screen.current = from_current(graf_inq_font().char_width, 0);
}

void graf_bell()
{
    ++bells_rung;
    // Without an application object there is nothing to beep with, but the ring has been counted.
    if (qGuiApp)
        QApplication::beep();
}

int graf_bell_count()
{
    return bells_rung;
}

} // namespace tessel
