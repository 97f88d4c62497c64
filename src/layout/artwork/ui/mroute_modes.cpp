// The Mroute menu: routing by hand on the two routing layers of the right bar. Most misses are silent.
#include "database/item_edit.h"
#include "database/job.h"
#include "database/units.h"
#include "editing/ui/artwork_display.h"
#include "editing/ui/bands.h"
#include "editing/ui/grid_display.h"
#include "editing/ui/item_editing.h"
#include "editing/ui/text_mode/prompts.h"
#include "editing/ui/view.h"
#include "layout/artwork/corner_move.h"
#include "layout/artwork/layer_swap.h"
#include "layout/artwork/neck.h"
#include "layout/artwork/route_conversion.h"
#include "layout/artwork/ui/edit_bars.h"
#include "layout/artwork/ui/groups.h"
#include "platform/text.h"

namespace tessel {
namespace {

constexpr int max_neck_length_digits = 6;

// The bar's layers are read at each pick, so a change of them counts from the next click.
std::optional<PickHit> vertex_at(Point at)
{
    return art_pick_routing_vertex(art_bar_routing_layers(), at);
}

std::optional<PickHit> section_at(Point at)
{
    return art_pick_routing_section(art_bar_routing_layers(), at);
}

// A corner may stand for several points, which then move together. The command that ends the drag
// is handed back, so that a menu choice made in the middle of it isn't lost.
Command art_move_corner(ArtBoard& board, const PickHit& corner)
{
    const PickHits points = art_corner_points(corner);
    if (points.empty())
        return Command::none;
    // A lone inner vertex has nothing else tied to it and takes the general vertex move. A lone
    // end vertex goes on to art_move_points, which can refuse the new place.
    if (points.size() == 1 && !pick_is_end_vertex(points.front()))
        return item_move_vertex(points.front());

    const ViewInput input = view_wait_input(rb_vertex_drag(points));
    // The points are moved in the condition itself, and only for a left click. The bell means that
    // the move was refused.
    if (input.left() && !art_move_points(board, points, input.at))
        graf_bell();
    return input.command;
}

Command corner(ArtEditor& editor)
{
    // Snapping is off for this mode because the buttons differ: the left one looks for a corner at
    // the snapped point, the right one for a section at the exact point clicked.
    const auto move_or_add = [&](Click at) {
        if (at.left()) {
            const auto vertex = vertex_at(grid_snap(at));
            return vertex ? art_move_corner(editor.board, *vertex) : Command::none;
        }
        const auto section = section_at(at);
        return section ? item_insert_vertex(*section) : Command::none;
    };
    return for_each_click("Left button=Move corner, Right=Add corner", editor.shown(move_or_add), Snap::off);
}

Command fix_45(ArtEditor& editor)
{
    const auto fix = [&](Point at) {
        // The kind is tested as well, because the pick can also hit items that aren't tracks.
        if (const auto vertex = vertex_at(at); vertex && picked_item(*vertex).kind == ItemKind::track)
            editor.board.edit(*vertex, [&](Item& track) { item_fix_corner45(track, vertex->point); });
    };
    return for_each_click("Select corner of track segment entering pad", editor.shown(fix));
}

Command delete_corner(ArtEditor& editor)
{
    const auto remove = [](Point at) {
        // End vertices are passed over, so a track can't be shortened from its end here.
        if (const auto vertex = vertex_at(at); vertex && !pick_is_end_vertex(*vertex))
            item_delete_vertex(*vertex);
    };
    return for_each_click("Select track corner to be deleted", editor.shown(remove));
}

/// The left click that ends a run of right clicks also picks the next section.
Command bend_sections_from(Point at)
{
    // rb_adjust_arc returns a command but no position, so the next section is looked for at the
    // cursor. A click that hits no section ends the loop with Command::none, and a result other
    // than a click is handed back at once.
    for (auto section = section_at(at); section; section = section_at(view_cursor())) {
        if (const Command result = rb_adjust_arc(*section); result != Command::click)
            return result;
    }
    return Command::none;
}

Command arc(ArtEditor& editor)
{
    return for_each_click("Select track segment for arc adjustment", editor.shown(bend_sections_from),
                          Snap::off);
}

constexpr std::string_view swap_prompt = "Select track segment to be swapped";

/// A swap that a via would make into a short says so until the next click.
void swap_segment_at(ArtBoard& board, Point at)
{
    // Put up again at each click, to replace a refusal left by the one before.
    ui_show_prompt(swap_prompt);
    const auto section = section_at(at);
    if (!section)
        return;
    const int target_layer = art_bar_routing_layers().other_than(art_layer_of(*section));
    // The other results of a swap are passed over in silence.
    if (art_swap_segment(board, *section, target_layer) == SwapResult::via_would_short) {
        ui_show_prompt("Via would touch copper of another net. Nothing done");
        graf_bell();
    }
}

/// With one layer for both, there is nothing to swap to, and clicks are not taken.
Command layer_swap(ArtEditor& editor)
{
    ui_show_prompt(swap_prompt);
    // The two layers are compared once, on entry. Making them differ later doesn't wake the mode;
    // it has to be chosen again.
    if (const RoutingLayers layers = art_bar_routing_layers(); layers.primary == layers.secondary)
        return wait_for_command();
    return for_each_click(editor.shown([&](Point at) { swap_segment_at(editor.board, at); }), Snap::off);
}

int32_t ask_neck_length()
{
    ui_show_prompt("Enter neck length");
    // Read once, so that the unit in the question is also the unit in which the answer is parsed.
    const bool metric = job().metric;
    const auto answer = vdu_prompt_text(strprintf("Enter length of neck in %s : ", metric ? "mm" : "inches"),
                                        {}, max_neck_length_digits);
    return units_parse(answer.value_or(""), metric);
}

Command neck(ArtEditor& editor)
{
    // The length is asked for while this lambda is being made, so before the first click, and then
    // holds for the whole run. The neck size is read from the bar at each click and can be changed
    // in between.
    const auto narrow = [&editor, length = ask_neck_length()](Point at) {
        if (const auto section = section_at(at))
            art_neck_segment(editor.board, *section, {at, length, art_bar_neck_size()});
    };
    return for_each_click("Click tracks at point where neckdown required", editor.shown(narrow));
}

// Takes one position for the via. If a command comes instead of a click, the route stays
// unconverted and the command is handed back.
Command convert_through_via(ArtBoard& board, int route)
{
    graf_bell();
    graf_bell();
    ui_show_prompt("Route ends on different sides, Digitise position for via hole.");
    const ViewInput via = view_wait_input();
    if (via.clicked())
        art_convert_route_through_via(board, route, via.at);
    return via.command;
}

Command convert_to_manroute(ArtEditor& editor)
{
    const auto convert = [&board = editor.board](Point at) {
        // Connections that can't be seen can't be picked either; a track colour of 0 counts as not
        // shown.
        const bool routes_shown = view_visibility().routes && job_parameters().router_track_colour != 0;
        const auto route = routes_shown ? art_pick_route(at) : std::nullopt;
        // Must be tested before the direct conversion below, which has no place for a via to work
        // with.
        if (route && art_route_needs_via(board.routes()[*route]))
            return convert_through_via(board, *route);
        if (route)
            art_convert_route(board, *route, art_bar_routing_layers());
        return Command::none;
    };
    return for_each_click("Select unroute to be converted", editor.shown(convert));
}

} // namespace

Command art_mroute_mode(ArtEditor& editor)
{
    return run_group({
        {Command::mroute_corner, "MROUTE:CORNER", editor.runs(corner)},
        {Command::mroute_fix_45, "MROUTE:FIX45", editor.runs(fix_45)},
        {Command::mroute_delete_point, "MROUTE:DELPNT", editor.runs(delete_corner)},
        {Command::mroute_arc, "MROUTE:ARCADJ", editor.runs(arc)},
        {Command::mroute_layer_swap, "MROUTE:LSWAP", editor.runs(layer_swap)},
        {Command::mroute_neck, "MROUTE:NECK", editor.runs(neck)},
        {Command::mroute_convert, "MROUTE:CONVMR", editor.runs(convert_to_manroute)},
    });
}

} // namespace tessel
