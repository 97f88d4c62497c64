/*
 * Draws the board from the job's blocks and moves view settings between the job and the live
 * display. `view_redraw_artwork` is the entry that the editor set-up hands out; it clears the view
 * and then takes either the screen path or the print path. The screen path reads the visibility
 * and overlay kept here, while the print path reads the job's print options instead. Layer
 * visibility is loaded from the job at the start and goes back only when the display is saved.
 */
#include "editing/ui/artwork_display.h"

#include "database/job.h"
#include "editing/picking.h"
#include "editing/ui/drill_drawing.h"
#include "editing/ui/grid_display.h"
#include "editing/ui/item_drawing.h"
#include "editing/ui/region_modes.h"
#include "editing/ui/view.h"
#include "graphics/screen.h"
#include "shell/module_screen.h"
#include "shell/view.h"

#include <map>
#include <numbers>

namespace tessel {
namespace {

// Callers change this directly through the reference from `view_visibility`; nothing is redrawn
// until a redraw is asked for.
LayerVisibility visibility;
std::function<void()> module_overlay;

const ItemList& layer_items(int layer)
{
    return items(data_set_blocks().first_layer + layer);
}

/// Flags on one point lean towards the four diagonals in turn, so that each can be read.
void draw_error_flag(const ErrorFlag& flag, int earlier_on_point)
{
    constexpr std::string_view letters = "GAS?";
    const GrafFontInfo& font = graf_inq_font();
    // The two low bits of the count choose the signs: 0 gives (1, 1), 1 gives (1, -1), 2 gives
    // (-1, 1) and 3 gives (-1, -1). A fifth flag leans as the first does.
    const Point lean{earlier_on_point & 2 ? -1 : 1, earlier_on_point & 1 ? -1 : 1};
    const auto leaning = [&](int length) { return Point{lean.x * length, lean.y * length}; };

    const Point foot = view_to_screen(flag.position);
    const Point tip = foot + leaning(2 * font.ascent);
    // The circle's radius is the ascent, so a step of ascent / sqrt 2 on both axes puts the centre
    // one radius beyond the tip, and the stem just meets the rim. With an ascent of 10 the step is
    // 7.
    const Point centre = tip + leaning(static_cast<int>(font.ascent / std::numbers::sqrt2));
    graf_move(foot);
    graf_draw(tip);
    graf_move(centre);
    graf_circle(font.ascent);
    graf_move(centre - Point{font.char_width / 2, font.ascent / 2});
    // Codes 0 to 2 give G, A and S; larger ones stop at the question mark.
    graf_char(letters[std::min(static_cast<size_t>(flag.code), letters.size() - 1)]);
}

void draw_layers()
{
    // Colour 0 stands for "do not draw", whether the layer is hidden or has no colour in the job.
    const auto colour_of = [](int layer) {
        return visibility.layers[layer] ? job_parameters().layer_colours[layer].colour : 0;
    };
    for (int layer = 0; layer < layer_count; ++layer) {
        if (colour_of(layer) != 0) {
            graf_select_plane_colour(colour_of(layer));
            view_draw_items(layer_items(layer));
        }
    }
    // Holes come after the loop, so that no layer is drawn later than they are.
    if (colour_of(drilled_layer) != 0)
        view_draw_holes_list(layer_items(drilled_layer));
}

void redraw_screen()
{
    const JobParameters& parameters = job_parameters();
    view_draw_profile();
    view_set_draw_style(ui_active_view().GetLinesAtWidth());
    draw_layers();
    if (visibility.routes)
        view_draw_routes(parameters.router_track_colour);
    // Calling an empty `std::function` throws, so the test is needed when no module has set an
    // overlay.
    if (module_overlay)
        module_overlay();
    if (visibility.fixed_highlight)
        view_draw_fixed_items(parameters.fixed_track_colour);
    view_draw_error_flags();
    if (ui_active_view().GetShowPartLabels())
        view_draw_part_labels(mod_colours().green);
    view_region_redraw();
    grid_refresh();
}

void print_layers(const ArtworkPrintSettings& options)
{
    const ScopedDrawStyle style{{options.tracks_at_width, options.pads_filled}};
    for (int layer = 0; layer < layer_count; ++layer) {
        const ColourIndex colour = job_parameters().layer_colours[layer].colour;
        // In black, a layer with colour 0 still prints if it is selected; in colour it is left
        // out.
        if (!options.layers[layer] || (!options.in_black && colour == 0))
            continue;
        graf_select_colour(options.in_black || layer == drilled_layer ? mod_colours().black : colour);
        view_draw_items(layer_items(layer));
    }
    if (options.layers[drilled_layer])
        view_draw_holes_list(layer_items(drilled_layer));
}

void print_page()
{
    const ArtworkPrintSettings& options = job_parameters().artwork_print;
    if (options.board_profile)
        view_draw_profile();
    // The drill sheet takes the place of the layers; the profile above can go with either.
    if (options.drill_sheet)
        view_draw_drill_legend(layer_items(drilled_layer), items(data_set_blocks().profile),
                               options.drill_data);
    else
        print_layers(options);
}

void view_overlay_scratch()
{
    view_draw_scratch_block(mod_colours().yellow);
}

bool redraw_on_f4(KeyCode key)
{
    if (key == key_f4)
        view_redraw();
    return key == key_f4;
}

Point art_snap_datum(Point at)
{
    return pick_snap_to_vertex(layer_blocks(data_set_blocks().first_layer), at);
}

} // namespace

LayerVisibility& view_visibility()
{
    return visibility;
}

void view_init_layer_visibility()
{
    const auto& layers = job_parameters().layer_colours;
    const bool none_visible = std::ranges::none_of(layers, &LayerColour::visible);
    for (int layer = 0; layer < layer_count; ++layer)
        visibility.layers[layer] = none_visible || layers[layer].visible;
    // `view_save_artwork_display` does not store this switch, so it starts on each time.
    visibility.routes = true;
}

void view_block_colours_from_job()
{
    for (int layer = 0; layer < layer_count; ++layer)
        block_colour(data_set_blocks().first_layer + layer) = job_parameters().layer_colours[layer].colour;
    block_colour(data_set_blocks().routes) = job_parameters().router_track_colour;
}

EditorSetup artwork_display_setup()
{
    return {.redraw = view_redraw_artwork, .on_key = redraw_on_f4, .snap_datum = art_snap_datum};
}

void view_init_artwork()
{
    // The default colours must come first, because the block colours and the visibility are both
    // read from them. The view is set before the redraw that uses it.
    mod_default_layer_colours(job_parameters(), true);
    view_block_colours_from_job();
    view_init_layer_visibility();
    view_restore_artwork_view();
    view_redraw();
}

void view_restore_artwork_view()
{
    const SavedView home = view_home_profile();
    view_set_current(job_parameters().artwork_view_saved ? job_parameters().artwork_view : home);
}

void view_save_artwork_view()
{
    job_parameters().artwork_view = view_current();
    job_parameters().artwork_view_saved = true;
}

void view_restore_display_flags()
{
    const SavedDisplayFlags& display = job_parameters().display;
    CTessel2View& view = ui_active_view();
    view.SetLinesAtWidth(display.lines_at_width);
    view.SetShowPartLabels(display.part_labels);
    view.SetShowDrillHoles(display.drill_holes);
    view.SetXYReadout(display.xy_readout);
    view.SetShowPartPads(false);
}

void view_save_artwork_display()
{
    view_save_artwork_view();
    SavedDisplayFlags& display = job_parameters().display;
    const CTessel2View& view = ui_active_view();
    display.lines_at_width = view.GetLinesAtWidth();
    display.part_labels = view.GetShowPartLabels();
    display.drill_holes = view.GetShowDrillHoles();
    display.xy_readout = view.GetXYReadout();
    // Hiding every layer does not last: the next `view_init_layer_visibility` finds none visible
    // and shows them all.
    for (int layer = 0; layer < layer_count; ++layer)
        job_parameters().layer_colours[layer].visible = visibility.layers[layer];
}

void view_redraw_artwork()
{
    mod_clear_view();
    if (graf_is_printing())
        print_page();
    else
        redraw_screen();
}

void view_set_overlay(std::function<void()> overlay)
{
    module_overlay = std::move(overlay);
    visibility.fixed_highlight = false;
}

void view_set_router_overlay(bool fixed_highlight)
{
    view_set_overlay(view_overlay_scratch);
    // Has to follow the call above, which turns the highlight off.
    visibility.fixed_highlight = fixed_highlight;
}

void view_draw_scratch_block(ColourIndex colour)
{
    graf_select_plane_colour(colour);
    view_draw_items(items(view_scratch_block));
}

void view_draw_routes(ColourIndex colour)
{
    graf_select_plane_colour(colour);
    for (const RouteEntry& route : blk_routes(data_set_blocks().routes))
        view_draw_route(route);
}

void view_draw_fixed_items(ColourIndex colour, bool restore)
{
    for (int layer = 0; layer < layer_count; ++layer) {
        // Silk screen beyond `bottom_layer` is passed over; layers up to `bottom_layer` are taken
        // whatever their use.
        if (layer > bottom_layer && job_parameters().planes[layer] == plane_silk_screen)
            continue;
        // Read from the block, so restoring gives the colour that `view_block_colours_from_job`
        // last put there.
        const ColourIndex own_colour = block_colour(data_set_blocks().first_layer + layer);
        for (const Item& item : layer_items(layer)) {
            if (item.fixed && !item.not_routed)
                view_draw_item_coloured(item, restore && !is_fill(item.kind) ? own_colour : colour);
        }
    }
}

void view_draw_error_flags()
{
    // The flags vanish on a second call only if the flags and the view are the same as at the
    // first.
    const DrawStateScope pen;
    graf_select_plane_colour(mod_colours().green);
    graf_set_xor(true);
    graf_set_width(0);
    // Counts the flags drawn so far on each point. A new entry starts at 0 and the increment comes
    // after the read, so the first flag gets 0 and the second 1.
    std::map<Point, int> flags_on_point;
    for (const ErrorFlag& flag : job().flags) {
        if (view_in_window(flag.position))
            draw_error_flag(flag, flags_on_point[flag.position]++);
    }
}

void view_draw_part_label(const PartRecord& part, ColourIndex colour)
{
    if (view_zoom() < min_label_zoom || !part.has_position())
        return;
    graf_select_colour(colour);
    view_draw_label(job_part_ref_text(job_parameters().prefixes, part.ref), part.position);
}

void view_draw_part_labels(ColourIndex colour)
{
    for (const PartRecord& part : blk_parts(data_set_blocks().parts))
        view_draw_part_label(part, colour);
}

void view_draw_profile()
{
    const bool printing = graf_is_printing();
    const ArtworkPrintSettings& options = job_parameters().artwork_print;
    // On the screen this is always false, which gives thin lines; on paper the print option
    // decides.
    const ScopedDrawStyle style{{.tracks_at_width = printing && options.tracks_at_width}};
    graf_select_colour(printing ? mod_colours().black : mod_colours().white);
    // Each item is a copy, so replacing its size index leaves the job's profile alone. The rout
    // path must be recognised before that, while the index still tells the usage.
    for (Item item : items(data_set_blocks().profile)) {
        if (item.size_index == profile_rout_index)
            continue;
        // In the profile a size index is a usage, so the width comes from the print options.
        item.size_index = options.profile_size_index & (size_index_count - 1);
        view_draw_item(item);
    }
}

} // namespace tessel
