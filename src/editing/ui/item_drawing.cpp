/*
 * Draws, erases and edits items on the screen or a page by setting the colour and pen, then
 * passing the items to an ItemPainter made for that one call. The size table and the draw style
 * are shared state, looked up afresh at each drawing. Functions that take a block first select
 * that block's colour and write mask, while the plain ones use what the caller has selected.
 * Erasing repeats the drawing, so it covers the old picture only if item, sizes, style and view
 * are still those it was drawn with.
 */
#include "editing/ui/item_drawing.h"

#include "database/job.h"
#include "editing/ui/item_painter.h"
#include "editing/ui/view.h"
#include "geometry/distance.h"
#include "graphics/drawing.h"
#include "graphics/screen.h"
#include "shell/module_screen.h"
#include "shell/view.h"

namespace tessel {
namespace {

using BlockColours = std::array<ColourIndex, block_count>;

const JobParameters* size_source = nullptr;
ItemStyle current_style;
BlockColours block_colours{};

const JobParameters& parameters()
{
    return size_source ? *size_source : job_parameters();
}

Item route_as_track(const RouteEntry& route)
{
    // The mask acts as a remainder only while size_index_count is a power of two: with 16, an
    // index of 18 would become 2.
    return make_track(route.size_index & (size_index_count - 1), {route.a.position, route.b.position});
}

int outline_pad_side(const Item& pad)
{
    const Sizes& size = parameters().sizes[pad.size_index];
    if (pad.kind == ItemKind::square_pad)
        return size.square_pad;
    // Relies on the order of ItemKind: kinds up to round_finger_vertical take the round finger's
    // width, later ones the square finger's. Round pads don't get here, because the caller draws
    // them in a branch of its own.
    return pad.kind <= ItemKind::round_finger_vertical ? size.round_finger_width : size.square_finger_width;
}

void draw_outline_at(const Item& item, Point pixel)
{
    // Item coordinates are offsets here, so they are scaled as lengths and added to the pixel; the
    // view's origin plays no part.
    const auto place = [&](Point offset) {
        return pixel + Point{view_len_to_screen(offset.x), view_len_to_screen(offset.y)};
    };
    if (item.points.empty())
        return;
    if (is_track(item.kind)) {
        for (int i = 0; i + 1 < item.point_count(); ++i)
            view_draw_arc_segment(place(item.points[i]), place(item.points[i + 1]),
                                  view_len_to_screen(item.bulge(i)));
    } else if (item.kind == ItemKind::circle) {
        graf_move(place(item.centre()));
        graf_circle(view_len_to_screen(geo_distance(item.centre(), item.rim())));
    } else if (item.kind == ItemKind::round_pad) {
        graf_move(place(item.position()));
        // Scaled down far enough the radius would reach 0, so one pixel is the least that is
        // drawn.
        graf_circle(std::max(view_len_to_screen(parameters().sizes[item.size_index].round_pad / 2), 1));
    } else if (is_pad(item.kind)) {
        const int side = std::max(view_len_to_screen(outline_pad_side(item)), 1);
        // Halving rounds down: a side of 5 puts the corner 2 pixels before the place, which leaves
        // the place in the middle.
        view_draw_pixel_rect(place(item.position()) - Point{side / 2, side / 2}, {side, side});
    }
}

} // namespace

void view_set_sizes(const JobParameters& parameters)
{
    size_source = &parameters;
}

void view_set_draw_style(bool solid)
{
    view_set_draw_styles(solid, solid);
}

void view_set_draw_styles(bool tracks_at_width, bool pads_filled)
{
    current_style = {tracks_at_width, pads_filled};
}

ItemStyle view_draw_style()
{
    return current_style;
}

ColourIndex& block_colour(int block)
{
    // Gives a reference, so callers can assign the colour through it. A block outside the table
    // makes at() throw std::out_of_range.
    return block_colours.at(block);
}

void view_set_block_colour(int block)
{
    graf_select_plane_colour(block_colour(block));
}

void view_set_layer_colour(int layer)
{
    // Layers count from the first layer's block: with first_layer at 2, layer 3 uses the colour of
    // block 5.
    view_set_block_colour(data_set_blocks().first_layer + layer);
}

void view_draw_item(const Item& item)
{
    view_draw_items({&item, 1});
}

void view_erase_item(const Item& item)
{
    // A copy, taken before the colour changes, so that the caller's colour can be put back at the
    // end.
    const DrawState pen = graf_inq_screen().state;
    // Under a colour's mask it is index 0 that clears the planes, whichever index black may have.
    graf_set_colour(pen.write_mask == graf_all_planes_mask ? mod_colours().black : 0);
    view_draw_item(item);
    graf_set_colour(pen.colour);
}

void view_draw_items(std::span<const Item> list)
{
    // One painter serves the whole list, so sizes it derives for plane pads are worked out at most
    // once per call.
    ItemPainter painter{parameters(), current_style};
    for (const Item& item : list)
        painter.view_render_item(item);
}

void view_draw_item_coloured(const Item& item, ColourIndex colour)
{
    graf_select_colour(colour);
    view_draw_item(item);
}

void view_draw_block_item(int block, const Item& item)
{
    view_set_block_colour(block);
    view_draw_item(item);
    // Holes come after the pad, since a filled pad would cover them. When they are drawn, the
    // block's colour is no longer the selected one afterwards.
    if (block == data_set_blocks().first_layer && is_pad(item.kind) && ui_active_view().GetLinesAtWidth())
        view_draw_holes(item);
}

void view_erase_block_item(int block, const Item& item)
{
    view_set_block_colour(block);
    view_erase_item(item);
}

void view_edit_item(int block, int item, const std::function<void(Item&)>& edit)
{
    // The reference is held while edit runs, so edit must not add or remove items in this block.
    // The erase has to come first, as it needs the old shape.
    Item& edited = items(block).at(item);
    view_erase_block_item(block, edited);
    edit(edited);
    view_draw_block_item(block, edited);
}

void view_add_item(int block, Item item)
{
    view_draw_block_item(block, items(block).emplace_back(marked_new(std::move(item))));
}

void view_draw_holes(const Item& item)
{
    view_draw_holes_list({&item, 1});
}

void view_draw_holes_list(std::span<const Item> list)
{
    const bool printing = graf_is_printing();
    if (!(printing ? job_parameters().artwork_print.drill_holes : ui_active_view().GetShowDrillHoles()))
        return;
    // On screen holes are black discs. In print they are white discs on filled pads, or black
    // rings when pads are outlined.
    const bool filled = !printing || current_style.pads_filled;
    graf_select_colour(printing && filled ? mod_colours().white : mod_colours().black);
    ItemPainter painter{parameters(), {.pads_filled = filled}};
    for (const Item& item : list)
        painter.draw_holes(item);
}

void view_draw_route(const RouteEntry& route)
{
    view_draw_item(route_as_track(route));
}

void view_erase_route(const RouteEntry& route)
{
    view_erase_item(route_as_track(route));
}

void view_draw_outline_at(std::span<const Item> list, Point pixel)
{
    graf_set_width(0);
    for (const Item& item : list)
        draw_outline_at(item, pixel);
}

} // namespace tessel
