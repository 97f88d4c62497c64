/*
 * Keeps the picture in step with the board. Edits are recorded by the board, and `show_changes`
 * takes that record and erases and draws just the items and routes in it. While nets are
 * highlighted it redraws the whole view instead. A full redraw paints the artwork first and then
 * the foreground, such as a panel, on top.
 */
#include "layout/artwork/ui/art_editor.h"

#include "editing/ui/artwork_display.h"
#include "editing/ui/item_drawing.h"
#include "editing/ui/view_commands.h"
#include "graphics/screen.h"
#include "shell/module_screen.h"

namespace tessel {
namespace {

bool is_shown(int layer)
{
    // A layer can be hidden by its switch or by having colour 0; changes on a hidden one are not
    // painted.
    return view_visibility().layers[layer] && block_colour(art_layer_block(layer)) != 0;
}

void paint_items(const std::vector<LayerItem>& list, void (*paint)(int block, const Item&))
{
    for (const auto& [layer, item] : list) {
        if (is_shown(layer))
            paint(art_layer_block(layer), item);
    }
}

void paint_routes(const RouteList& routes, void (*paint)(const RouteEntry&))
{
    if (!view_visibility().routes)
        return;
    view_set_block_colour(data_set_blocks().routes);
    for (const RouteEntry& route : routes)
        paint(route);
}

/// Erasing takes only a layer's own colour out of the picture, which would leave a highlight's behind.
void art_rebuild_highlights()
{
    ui_show_prompt("Sorting highlights...");
    view_redraw();
    ui_show_prompt({});
}

} // namespace

void ArtEditor::redraw() const
{
    view_redraw_artwork();
    // The foreground belongs to the screen, so it stays out of a printout.
    if (foreground && !graf_is_printing())
        foreground();
}

void ArtEditor::art_draw_highlights() const
{
    if (highlights.empty())
        return;
    for (int layer = 0; layer < layer_count; ++layer) {
        for (const Item& item : board.layer(layer)) {
            // Items are matched by net code alone, so the copper of a net lights up on any layer,
            // including one that is switched off in the view.
            if (const auto highlight = highlights.find(item.net_code); highlight != highlights.end())
                view_draw_item_coloured(item, highlight->second);
        }
    }
    for (const RouteEntry& route : board.routes()) {
        if (const auto highlight = highlights.find(route.net_code); highlight != highlights.end()) {
            graf_select_colour(highlight->second);
            view_draw_route(route);
        }
    }
}

Command ArtEditor::run_panel(const LayerPanel& panel)
{
    // The panel is copied into the function, which is kept after this call and may be run by a
    // later redraw.
    foreground = [panel] { panel.draw(); };
    return panel.run();
}

void ArtEditor::clear_foreground()
{
    // Must be emptied before the redraw, or the panel would be drawn again.
    foreground = {};
    view_redraw();
    // A redraw puts back the clip that it found, which may be the one beside a panel.
    mod_set_view_margins({});
}

void ArtEditor::show_changes()
{
    // Taken before the check for highlights, so that the record is used up on both paths.
    const ArtChanges changes = board.take_changes();
    if (!highlights.empty())
        return art_rebuild_highlights();
    // What is gone is erased before anything new is drawn. The other way round, erasing an old
    // item would cut a hole into a new one of the same layer that overlaps it.
    paint_items(changes.items.gone, view_erase_block_item);
    paint_routes(changes.routes.gone, view_erase_route);
    paint_items(changes.items.come, view_draw_block_item);
    paint_routes(changes.routes.come, view_draw_route);
}

} // namespace tessel
