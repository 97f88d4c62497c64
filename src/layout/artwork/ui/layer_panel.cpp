/*
 * Draws a strip of layer colours at the window's right edge and turns clicks on it into row
 * numbers. The run loop draws, waits, and passes a hit row to on_click, then draws again so that
 * changed marks show. The choice itself is kept by the caller behind the two callbacks. Positions
 * for drawing and for hit testing come from the same layout, measured anew for each use.
 */
#include "layout/artwork/ui/layer_panel.h"

#include "database/job.h"
#include "editing/ui/input.h"
#include "editing/ui/view.h"
#include "platform/text.h"
#include "shell/command_wait.h"
#include "shell/module_screen.h"

#include <algorithm>
#include <optional>

namespace tessel {
namespace {

// Sixteen layers and up to three extra rows.
constexpr int row_count = 19;
constexpr int rows_in_window_height = 25;

/// In characters. Columns count from the window's right edge.
constexpr int numbered_width = 10;
constexpr int plain_width = 6;
constexpr int clickable_width = 6;
constexpr int numbered_box_column = 6;
constexpr int plain_box_column = 3;
constexpr int box_width = 2;

/// Where the rows lie in a window of the present size.
struct PanelLayout {
    // These initialisers run in the order of declaration: row_pitch reads window, and box_height
    // reads row_pitch.
    Box window = mod_window_rect();
    int char_width = graf_inq_font().char_width;
    // At least 1, since row_at divides by it.
    int row_pitch = std::max(window.height() / rows_in_window_height, 1);
    int box_height = row_pitch * 9 / 10;

    int x_of(int column) const { return window.high.x - column * char_width; }
    // Y grows upwards. With a pitch of 20 and the window's low edge at 0, row 0 begins at 380 and
    // row 18 at 20.
    int bottom_of(int row) const { return window.low.y + (row_count - row) * row_pitch; }

    std::optional<int> row_at(Point pixel) const
    {
        const int top = bottom_of(0) + box_height;
        if (pixel.x < x_of(clickable_width) || pixel.y < bottom_of(row_count - 1) || pixel.y > top)
            return std::nullopt;
        // The gap under a box belongs to that box's row. With a pitch of 20 and boxes 18 high, top
        // is 398, so 379 still gives row 0 and 378 gives row 1.
        return (top - pixel.y) / row_pitch;
    }

    void fill_strip(int column, int width, ColourIndex colour) const
    {
        graf_select_colour(colour);
        graf_fill_rect({x_of(column), window.low.y}, width * char_width, window.height() + 1);
    }

    void draw_box(int column, int row, ColourIndex colour) const
    {
        const Point corner{x_of(column), bottom_of(row)};
        graf_select_colour(colour);
        graf_fill_rect(corner, box_width * char_width, box_height);
        graf_select_colour(mod_colours().white);
        view_draw_pixel_rect(corner, {box_width * char_width, box_height});
    }

    void write(int column, int row, std::string_view text) const
    {
        graf_select_colour(mod_colours().green);
        graf_move({x_of(column), bottom_of(row) + (box_height - graf_inq_font().ascent) / 2});
        graf_write_string(text);
    }
};

} // namespace

void LayerPanel::draw() const
{
    const PanelLayout layout;
    const int width = numbered ? numbered_width : plain_width;
    const int box_column = numbered ? numbered_box_column : plain_box_column;
    const int mark_column = box_column + (numbered ? 2 : 1);

    mod_apply_clip(ClipTo::window);
    graf_fill_solid();
    layout.fill_strip(width, width, mod_colours().black);
    // Drawn over the black strip, so it must come second.
    layout.fill_strip(width, 1, mod_colours().blue);
    for (int layer = 0; layer < layer_count; ++layer) {
        layout.draw_box(box_column, layer, job_parameters().layer_colours[layer].colour);
        if (is_marked(layer))
            layout.write(mark_column, layer, "*");
        if (numbered)
            layout.write(box_column - 1, layer, strprintf("  %2d", layer));
    }
    for (int extra = 0; extra < std::ssize(extra_rows); ++extra)
        layout.write(box_column - 1, layer_count + extra, extra_rows[extra]);
    mod_set_view_margins({.right = width * layout.char_width});
}

Command LayerPanel::run() const
{
    for (;;) {
        draw();
        if (const Command command = mod_get_command(); is_command(command))
            return command;
        if (const auto row = PanelLayout{}.row_at(mod_pointer_state().at))
            on_click(*row);
    }
}

} // namespace tessel
