/*
 * Runs the router as a module of the program: it shows the open job's board and serves the set-up
 * and start commands until the editor is left. While routing, `start_routing` hands the redraw
 * callback and the buttons over to the run, and takes them back however it ends.
 */
#include "routing/ripup/ui/ripup_module.h"

#include "database/board_checkout.h"
#include "database/job.h"
#include "editing/ui/artwork_display.h"
#include "editing/ui/colour_dialogs.h"
#include "platform/scope_exit.h"
#include "routing/ripup/ui/setup_dialogs.h"
#include "routing/ripup/ui/watched_run.h"
#include "shell/menus.h"
#include "shell/mode_word.h"
#include "shell/module_runtime.h"
#include "shell/module_screen.h"

namespace tessel {
namespace {

/// Only for the display: the router reads the job itself, and nothing is checked in from these.
constexpr DataSetBlocks router_blocks{
    .first_layer = 1, .routes = 17, .parts = 18, .nets = 19, .names = 20, .profile = 0};

void show_board()
{
    view_restore_display_flags();
    job_checkout_board(router_blocks);
    mod_default_layer_colours(job_parameters(), true);
    view_block_colours_from_job();
    view_init_layer_visibility();
    view_full();
}

void start_routing(ripup::RouterButtonBar& buttons, ripup::RouterStatusBar& status_bar)
{
    ripup::WatchedRun run{status_bar};
    CommandHooks hooks;
    hooks.router_busy_when([] { return true; });
    hooks.on(Command::ripup_stop, [&] { run.sr_request_stop(); });
    buttons.show_routing(true);
    // Declared after `run`, so it takes effect before `run` is destroyed. The redraw callback set
    // below refers to `run` and must be replaced by then. The early return needs it too, to enable
    // the idle buttons again.
    const ScopeExit back_to_artwork{[&] {
        buttons.show_routing(false);
        view_set_redraw_callback(view_redraw_artwork);
    }};

    if (!run.start())
        return;
    view_set_redraw_callback([&] { run.redraw(); });
    view_redraw();
    run.route_and_offer_results();
    // The job may now hold new routes, so the displayed copy is fetched again. The redraw names
    // the artwork function directly, because the view's callback still belongs to the run until
    // this function returns.
    job_checkout_board(router_blocks);
    view_redraw_artwork();
}

void run_router()
{
    ripup::RouterButtonBar buttons;
    ripup::RouterStatusBar status_bar;
    const EditorScope editor{artwork_display_setup()};
    show_board();
    run_editor({
        {Command::set_colours, {}, at_once(col_edit_layer_colours_and_redraw)},
        {Command::ripup_setup, {}, at_once([] { sr_edit_setup(job_parameters().router, false); })},
        {Command::ripup_setup_layers, {}, at_once([] { sr_edit_layers(job_parameters()); })},
        {Command::group_start_routing, {}, at_once([&] { start_routing(buttons, status_bar); })},
    });
    // The blocks that `show_board` and `start_routing` checked out were needed only while the
    // editor ran.
    blk_free_all();
}

} // namespace

void sroute_module(std::string_view)
{
    mod_set_menu(MenuId::ripup_router);
    mod_set_mode(ModeWord::ripup_router);
    job_set_title("Artwork Rip/Retry Autorouter");
    ui_set_toolbar(ToolbarId::ripup_router);
    run_router();
    mod_return_to_job_menu();
}

} // namespace tessel
