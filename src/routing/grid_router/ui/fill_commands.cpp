/*
 * Lets the user draw a fill boundary in a scratch block, pick a datum and fill the inside with
 * copper on the chosen layer. fill_command_loop sets up the boundary's colour and the click grid,
 * runs the group of commands and takes both boundary and grid away again. The drawing commands
 * share the scratch block, while datum_ links choose_datum to start_filling. A fill needs a
 * boundary and a datum, and its items reach the layer only once it has succeeded.
 */
#include "routing/grid_router/ui/fill_commands.h"

#include "editing/ui/artwork_display.h"
#include "editing/ui/grid_display.h"
#include "editing/ui/item_drawing.h"
#include "editing/ui/item_editing.h"
#include "editing/ui/shape_entry.h"
#include "graphics/screen.h"
#include "platform/scope_exit.h"
#include "routing/grid_router/copper_fill.h"
#include "routing/grid_router/ui/complaint.h"
#include "routing/grid_router/ui/router_blocks.h"
#include "routing/grid_router/ui/setup_dialogs.h"
#include "shell/module_screen.h"

namespace tessel::grid_router {
namespace {

constexpr int boundary_block = view_scratch_block;

CopperFillSettings& settings()
{
    return job_parameters().copper_fill;
}

/// Clicks snap to half the display's pitch, and so to the fill's own grid.
void push_fill_grid()
{
    // A resolution of 25 gives a display pitch of 50 and clicks every 25. The floor of 1 keeps the
    // pitch at 2 when the resolution is 0, which the setup dialog accepts.
    grid_push_fixed(2 * std::max(settings().resolution, 1));
}

std::optional<PickHit> boundary_section(Point at)
{
    return pick_segment(boundary_block, at);
}

std::optional<PickHit> boundary_vertex(Point at)
{
    return pick_vertex(boundary_block, at);
}

Command add_line()
{
    return rb_enter_polyline(
        {.block = [] { return boundary_block; }, .size_index = [] { return settings().track_size_index; }});
}

Command delete_line()
{
    return for_each_pick("Click on fill boundary lines to delete them", boundary_section,
                         item_delete_with_redraw, Snap::off);
}

Command move_point()
{
    const auto move = [](const PickHit& hit) {
        // Holding to 45 degrees is switched off while the point moves, so its edges may take any
        // angle; the job's own setting returns when this goes out of scope.
        const ScopedValue any_angle{job_parameters().auto_45, false};
        ui_show_prompt("Click on new location for point");
        return item_move_vertex(hit);
    };
    return for_each_pick("Select a point on the fill boundary", boundary_vertex, move, Snap::off);
}

Command add_point()
{
    const auto insert = [](const PickHit& hit) {
        ui_show_prompt("Click on location for new point");
        return item_insert_vertex(hit);
    };
    return for_each_pick("Select a fill boundary edge", boundary_section, insert, Snap::off);
}

Command delete_point()
{
    return for_each_pick("Click on fill boundary points to delete them", boundary_vertex, item_delete_vertex);
}

void fill_delete(Point at)
{
    // Looked up at each click, so a fill layer changed in the setup dialog counts from the next
    // click on.
    const int block = layer_block(settings().layer);
    ItemList& layer = items(block);
    const auto fill = fill_at(layer, at);
    if (!fill) {
        complain(fill.reason());
        return;
    }
    // A fill lies in the layer as one unbroken run, and end is one past its last item: first 4 and
    // end 9 erase items 4 to 8.
    layer.erase(layer.begin() + fill->first, layer.begin() + fill->end);
    // Erasing it alone would take the copper of its own net with it.
    view_redraw();
}

class PromptProgress : public Progress {
public:
    void status(std::string_view text) override { ui_show_prompt(text); }
};

/// The prompt is shown once only, since each click answers in its place.
std::function<Command()> answering_clicks(std::string_view prompt, const std::function<void(Point)>& on_click)
{
    return [=] {
        ui_show_prompt(prompt);
        return for_each_click(on_click);
    };
}

} // namespace

FillCommands::FillCommands(bool& busy) : busy_(busy)
{
    hooks_.on(Command::fill_setup, [this] { edit_setup(); });
    hooks_.check_when(Command::fill_datum, [this] { return datum_.has_value(); });
}

Command FillCommands::fill_command_loop()
{
    const ScopedValue running{running_, true};
    block_colour(boundary_block) = mod_colours().yellow;
    push_fill_grid();
    view_redraw();

    const Command next = run_group({
        {Command::group_copper_fill, {}, at_once([] {})},
        {Command::fill_add_line, "FILL:ADDLINE", add_line},
        {Command::fill_delete_line, "FILL:DELLINE", delete_line},
        {Command::fill_move_point, "FILL:MOVPNT", move_point},
        {Command::fill_add_point, "FILL:ADDPNT", add_point},
        {Command::fill_delete_point, "FILL:DELPNT", delete_point},
        {Command::fill_datum, "FILL:SETDATUM",
         answering_clicks("Click on point to be used as the filling datum",
                          [this](Point at) { choose_datum(at); })},
        {Command::fill_delete, "FILL:DELCOPPER",
         answering_clicks("Click on copper fill areas to delete them", fill_delete)},
        {Command::fill_start, {}, at_once([this] { start_filling(); })},
    });

    // Undoes the entry steps. The grid is popped exactly once, which stays right after edit_setup
    // because that replaces the pushed grid instead of adding another.
    datum_.reset();
    blk_free(boundary_block);
    grid_pop_fixed();
    view_redraw();
    return next;
}

void FillCommands::edit_setup()
{
    const int resolution = settings().resolution;
    fill_edit_setup(settings());
    // Only a running group has pushed a grid, so popping at other times would take away one that
    // belongs to something else. An unchanged resolution needs no new grid.
    if (running_ && settings().resolution != resolution) {
        grid_pop_fixed();
        push_fill_grid();
        graf_invalidate();
    }
}

void FillCommands::choose_datum(Point at)
{
    datum_ = fill_pick_datum(checked_out_board(), at);
    if (datum_)
        ui_show_prompt("Valid datum point selected ");
    else
        complain("Not a valid datum point ");
}

void FillCommands::start_filling()
{
    const ScopedValue filling{busy_, true};
    // If both are missing, the boundary is the one complained of. Past this test datum_ holds a
    // value, which the dereference below relies on.
    if (items(boundary_block).empty() || !datum_) {
        complain(items(boundary_block).empty() ? "No fill boundary defined" : "Datum point not defined yet ");
        return;
    }
    PromptProgress progress;
    const auto fill = fill_start(checked_out_board(), items(boundary_block), *datum_, progress);
    // A datum serves for one attempt, whether or not it succeeds, and has to be picked again for
    // the next. The boundary stays, so it can be used again.
    datum_.reset();
    if (!fill) {
        complain(fill.reason());
        return;
    }
    for (const Item& item : *fill)
        view_add_item(layer_block(settings().layer), item);
}

} // namespace tessel::grid_router
