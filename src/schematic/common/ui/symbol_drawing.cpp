/*
 * Draws a placed symbol in the current view, with its graphics and its texts as separate calls.
 * Geometry and wording come from the shared schematic code, and this code passes them on to the
 * view and adds the terminal marks.
 */
#include "schematic/common/ui/symbol_drawing.h"

#include "editing/ui/item_drawing.h"
#include "editing/ui/view.h"
#include "geometry/distance.h"
#include "geometry/orientation.h"
#include "graphics/drawing.h"
#include "graphics/screen.h"
#include "schematic/common/symbol_geometry.h"

namespace tessel {

namespace {

void mark_terminal(Point terminal)
{
    constexpr int reach_in_pixels = 2;
    // The box is built in screen pixels, so the mark keeps its size at any zoom.
    const Point pixel = view_to_screen(terminal);
    const auto corners = geo_box_corners(Box{pixel, pixel}.grown(reach_in_pixels));
    // Starting at the last corner lets the loop draw every side and close the outline.
    graf_move(corners.back());
    for (const Point corner : corners)
        graf_draw(corner);
}

} // namespace

void cir_draw_symbol_graphics(const CircuitSymbol& symbol, const DeviceRecord& device)
{
    for (const Item& item : cir_symbol_graphics(symbol, device)) {
        if (item.kind == ItemKind::part_label) {
            // A label has a placement for each quarter turn, so the one for this symbol's turn is
            // drawn directly.
            const TextPlacement& placement = item.placements[orientation_turns(symbol.orientation)];
            view_draw_string(item.text, placement.position, placement.height, placement.rotation);
        } else {
            view_draw_item(item);
        }
    }
}

void cir_draw_symbol_texts(const CircuitSymbol& symbol, const DeviceRecord& device)
{
    if (!graf_is_printing()) {
        for (const Point terminal : cir_terminal_positions(symbol, device))
            mark_terminal(terminal);
    }
    for (const CentredText& text : cir_symbol_texts(symbol, device))
        cir_draw_text(text);
}

void cir_draw_text(const CentredText& text)
{
    // The pitch must match the one that cir_text_origin measures with, or the text would be off
    // centre.
    view_draw_string(text.text, cir_text_origin(text), text.height, 0, FontPitch::fixed);
}

} // namespace tessel
