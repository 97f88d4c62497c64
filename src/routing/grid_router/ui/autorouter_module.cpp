/*
 * Runs the two-layer autorouter as an editor: the job's data is checked out into blocks, commands
 * change it there, and it is checked in by the save hook and again on leaving. Groups of commands
 * pass control on by returning the next Command, and a routed window leads to the fixing group in
 * this way, with its report carried in window_report_. The flag busy_ is shared with the fill
 * commands, and closes both setup commands while routing or filling runs.
 */
#include "routing/grid_router/ui/autorouter_module.h"

#include "database/board_checkout.h"
#include "database/checkout.h"
#include "database/item_survey.h"
#include "database/item_transform.h"
#include "editing/ui/artwork_display.h"
#include "editing/ui/colour_dialogs.h"
#include "editing/ui/item_drawing.h"
#include "editing/ui/negative_coordinates.h"
#include "editing/ui/region_modes.h"
#include "platform/scope_exit.h"
#include "routing/grid_router/routing_grid.h"
#include "routing/grid_router/ui/autoroute_bar.h"
#include "routing/grid_router/ui/complaint.h"
#include "routing/grid_router/ui/fill_commands.h"
#include "routing/grid_router/ui/fix_commands.h"
#include "routing/grid_router/ui/router_blocks.h"
#include "routing/grid_router/ui/setup_dialogs.h"
#include "shell/menus.h"
#include "shell/mode_word.h"
#include "shell/module_runtime.h"

namespace tessel::grid_router {
namespace {

class StatusLineProgress : public Progress {
public:
    void status(std::string_view text) override { ui_show_prompt(text); }

    // Reads keys until the queue is empty or Escape turns up, so other keys pressed during a run
    // are dropped and cannot keep an Escape waiting behind them.
    bool stop_requested() override
    {
        for (KeyCode key = vdu_poll_key(); key != key_none; key = vdu_poll_key()) {
            if (key == key_escape)
                return true;
        }
        return false;
    }
};

void show_routed(const RouteEntry& route, const std::vector<LayerItem>& laid)
{
    // The route's line is erased only if routes are visible and their block has a colour;
    // otherwise it is not on the screen.
    if (view_visibility().routes && block_colour(blocks.routes) != 0) {
        view_set_block_colour(blocks.routes);
        view_erase_route(route);
    }
    for (const LayerItem& each : laid)
        view_draw_block_item(layer_block(each.layer), each.item);
}

void ar_checkin()
{
    job_parameters().size_usage = item_size_usage(layer_blocks(blocks.first_layer));
    job_checkin_layers(blocks.first_layer);
    job_checkin_routes(blocks.routes);
    view_save_artwork_display();
}

bool window_is_too_large()
{
    const int pitch = job_parameters().autorouter.resolution;
    return pitch > 0 && !GridFrame::covering(view_region(), pitch);
}

class Autorouter {
public:
    Autorouter() : fill_(busy_)
    {
        hooks_.on(Command::route_setup, [] { ar_edit_setup(job_parameters().autorouter); });
        for (const Command setup : {Command::route_setup, Command::fill_setup})
            hooks_.enable_when(setup, [this] { return !busy_; });
        hooks_.check_when(Command::window_define, [this] { return in_window_mode_; });
    }

    void ar_command_loop()
    {
        // The window report is moved out as the fixing group starts, so it is shown once and a
        // later visit to the group begins with an empty prompt.
        run_editor({
            {Command::set_colours, {}, at_once(col_edit_layer_colours_and_redraw)},
            {Command::group_start_routing, {}, at_once([this] { ar_start_routing({}); })},
            {Command::group_window, {}, [this] { return ar_window_loop(); }},
            {Command::group_copper_fill, {}, [this] { return fill_.fill_command_loop(); }},
            {Command::group_route_fix,
             {},
             [this] { return fix_.ar_fix_loop(std::exchange(window_report_, {})); }},
        });
    }

private:
    std::string ar_start_routing(const std::optional<Box>& window)
    {
        // Disables the setup commands until this returns, so that the settings cannot be edited
        // from the menu while the router works from them.
        const ScopedValue running{busy_, true};
        const Board board = checked_out_board();
        StatusLineProgress progress;
        const RoutingEnd end =
            ar_route_passes(board, {bar_.ar_bar_get_passes(), window, show_routed}, progress);
        graf_bell();
        view_redraw();
        const std::string report = ar_routing_report(end, board.routes);
        // The prompt is enough when the group stays as it is; after a window the returned text is
        // needed too, since entering the fixing group replaces the prompt.
        ui_show_prompt(report);
        return report;
    }

    Command ar_window_loop()
    {
        const ScopedValue defining{in_window_mode_, true};
        view_region_init();
        const Command next = run_group({
            {Command::window_define, {}, define_window},
            {Command::group_start_routing, {}, [this] { return route_window(); }},
        });
        view_region_hide_all();
        return next;
    }

    /// Choosing Define Window a second time switches it off.
    static Command define_window()
    {
        const Command next = view_region_define();
        if (next != Command::group_window)
            return next;
        // The window is drawn and the next command decides: a second window_define leaves for the
        // fixing group, and another command, such as Start Routing, is passed on unchanged.
        const Command chosen = wait_for_command();
        return chosen == Command::window_define ? Command::group_route_fix : chosen;
    }

    Command route_window()
    {
        if (window_is_too_large()) {
            complain_and_pause("Area too large");
            return Command::window_define;
        }
        window_report_ = ar_start_routing(view_region());
        return Command::group_route_fix;
    }

    bool busy_ = false;
    bool in_window_mode_ = false;
    std::string window_report_; ///< For the fixing commands, which follow at once and clear the prompt.
    AutorouteBar bar_;
    FixCommands fix_;
    FillCommands fill_;
    CommandHooks hooks_;
};

void run_autorouter()
{
    Autorouter router;
    job_checkout_board(blocks);
    // Set up after the checkout, so that a save cannot check in blocks that have yet to be filled.
    const ScopedSaveHooks save_hooks{ar_checkin};
    const EditorScope editor{artwork_display_setup()};
    view_restore_display_flags();
    view_set_router_overlay(false);

    ui_show_prompt("Sorting routes - Please wait.");
    ar_sort_routes(blk_routes(blocks.routes));
    ui_show_prompt({});
    // Clamping changes the items, so it comes before the view is set up from them; the warning
    // waits until that is done.
    const bool clamped = geo_clamp_negative(layer_blocks(blocks.first_layer));
    view_init_artwork();
    if (clamped)
        geo_warn_negative();

    router.ar_command_loop();
    ar_checkin();
}

} // namespace
} // namespace tessel::grid_router

namespace tessel {

void aroute_module(std::string_view)
{
    mod_set_menu(MenuId::two_layer_router);
    ui_set_toolbar(ToolbarId::two_layer_router);
    mod_set_mode(ModeWord::two_layer_router);
    job_set_title("Artwork Autorouter");
    grid_router::run_autorouter();
    mod_return_to_job_menu();
}

} // namespace tessel
