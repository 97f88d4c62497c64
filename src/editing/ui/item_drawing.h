// Draws graphic items in the view or on a page. Erasing is drawing in black under the item's own write
// mask, which spares other layers' colours but damages the rest until the next redraw.
#pragma once

#include "database/blocks.h"
#include "database/parameters.h"
#include "graphics/colours.h"

#include <functional>
#include <span>

namespace tessel {

/// Where the sizes come from: the open job's, unless this says otherwise. `parameters` is read as it is at
/// each drawing, and must live until the editor ends.
void view_set_sizes(const JobParameters& parameters);

/// Off, tracks are thin lines and pads are outlines.
void view_set_draw_style(bool solid);
void view_set_draw_styles(bool tracks_at_width, bool pads_filled);

struct ItemStyle {
    bool tracks_at_width = false;
    bool pads_filled = false;
};
ItemStyle view_draw_style();

/// Draws in another style until the scope ends.
class ScopedDrawStyle {
public:
    explicit ScopedDrawStyle(ItemStyle style)
    {
        view_set_draw_styles(style.tracks_at_width, style.pads_filled);
    }
    ~ScopedDrawStyle() { view_set_draw_styles(before_.tracks_at_width, before_.pads_filled); }
    ScopedDrawStyle(const ScopedDrawStyle&) = delete;
    ScopedDrawStyle& operator=(const ScopedDrawStyle&) = delete;

private:
    ItemStyle before_ = view_draw_style();
};

/// The colour of each block's items. An editor sets those of its blocks; the shared modes draw with them.
ColourIndex& block_colour(int block);

/// Makes the block's colour both the colour and the write mask.
void view_set_block_colour(int block);
void view_set_layer_colour(int layer);

/// In the current colour, under the current write mask. They leave the pen thin.
void view_draw_item(const Item& item);
void view_erase_item(const Item& item);
void view_draw_items(std::span<const Item> list);

/// On all planes, covering what lies beneath.
void view_draw_item_coloured(const Item& item, ColourIndex colour);

/// In the block's colour and under its mask. Drawing a pad of the drilled layer also draws its holes.
void view_draw_block_item(int block, const Item& item);
void view_erase_block_item(int block, const Item& item);

/// Erases an item, lets `edit` change it, and draws it again.
void view_edit_item(int block, int item, const std::function<void(Item&)>& edit);

/// Appends an item to a block, as one entered by hand, and draws it.
void view_add_item(int block, Item item);

/// The drill holes of copper pads, if the view or the print settings ask for holes. Changes the colour.
void view_draw_holes(const Item& item);
void view_draw_holes_list(std::span<const Item> list);

/// A connection as a straight track, in the current colour.
void view_draw_route(const RouteEntry& route);
void view_erase_route(const RouteEntry& route);

/// For bands: thin outlines of items whose coordinates are offsets from `pixel`.
void view_draw_outline_at(std::span<const Item> list, Point pixel);

} // namespace tessel
