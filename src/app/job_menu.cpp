/*
 * Runs the menu of an open job as an endless loop that takes one command at a time. A command
 * found in module_commands hands control to another module through mod_chain; the others go to
 * carry_out_in_place, after which the loop waits again. Data sets of the job are deleted through
 * util2_delete_data_set, which asks first.
 */
#include "app/job_menu.h"

#include "app/delete_macros.h"
#include "database/checkout.h"
#include "database/job.h"
#include "lists/tables/ui/power_dialogs.h"
#include "lists/tables/ui/sizes_editor.h"
#include "platform/text.h"
#include "platform/ui/message_box.h"
#include "shell/command_wait.h"
#include "shell/job_commands.h"
#include "shell/menus.h"
#include "shell/mode_word.h"
#include "shell/module_runtime.h"
#include "shell/status_panes.h"

#include <algorithm>

namespace tessel {
namespace {

struct ModuleCommand {
    Command command;
    std::string_view module;
    // Stays empty for modules that need no choice of data. devlib and outled get "job" here and
    // "master" from the start menu.
    std::string_view argument{};
};

constexpr ModuleCommand module_commands[] = {
    {Command::edit_artwork, "art"},
    {Command::run_two_layer_router, "aroute"},
    {Command::run_ripup_router, "sroute"},
    {Command::run_specctra_router, "cctroute"},
    {Command::silk_screen, "maskgen"},
    {Command::check_artwork, "artcheck"},
    {Command::renumber_parts, "renumber"},
    {Command::define_profile, "profed"},
    {Command::place_parts, "layout"},
    {Command::digitise, "digitise"},
    {Command::edit_circuit, "cir"},
    {Command::compile_circuit, "circomp"},
    {Command::parts_and_wiring, "partwire"},
    {Command::job_devices, "devlib", "job"},
    {Command::job_outlines, "outled", "job"},
    {Command::extract_spice, "tsspice"},
    {Command::reconstruct_netcodes, "anfgen"},
    {Command::import_gerber, "ingerber"},
    {Command::dxf_transfer, "dxf"},
    {Command::import_futurenet, "futurein"},
    {Command::pen_plot, "penplot"},
    {Command::photoplot, "phoplot"},
    {Command::drill_data, "driltape"},
};

void util2_renumber_nets()
{
    // A copy is renumbered, not the job's own list, because job_checkin_nets compares the two to
    // see whether the nets changed. Codes 3, 7 and 12 become 1, 2 and 3, in list order.
    NetList nets = job().nets;
    int code = 0;
    for (NetRecord& net : nets)
        net.net_code = ++code;
    job_checkin_nets(nets);
}

/// With the copper goes all that was made from it, and the gaps among the net codes.
void delete_artwork()
{
    job_clear_artwork();
    job_clear_routes();
    job_clear_flags();
    job().trace_data.reset();
    job_parameters().size_usage = {};
    // Comes last, when the layers, routes and flags that might still carry old codes have been
    // cleared.
    util2_renumber_nets();
}

// Calls `clear` only after a yes, so a data set needs just its label and its clearing function to
// get the question.
void util2_delete_data_set(const char* label, void (*clear)())
{
    if (confirm(strprintf("Are you sure that you want to delete the %s ?", label), "Delete files"))
        clear();
}

void carry_out_in_place(Command command)
{
    switch (command) {
    case Command::sizes_table:
        // True goes with the job's own parameters; the start menu passes false with the master
        // parameters.
        tbl_edit_sizes(job_parameters(), true);
        break;
    case Command::plane_assignments:
        return tbl_edit_plane_assignments(job_parameters());
    case Command::power_names:
        return tbl_edit_power_names(job_parameters());
    case Command::delete_schematic:
        return util2_delete_data_set("Circuit Schematic", job_circuit_clear);
    case Command::delete_parts_and_wiring:
        return util2_delete_data_set("Parts & Wiring Lists", job_clear_lists);
    case Command::delete_artwork:
        return util2_delete_data_set("Artwork", delete_artwork);
    case Command::delete_router_data:
        return util2_delete_data_set("Router Data", job_clear_routes);
    case Command::delete_error_flags:
        return util2_delete_data_set("Artwork Error Flags", job_clear_flags);
    case Command::delete_circuit_macro:
        return tessel_delete_circuit_macros();
    default:
        break;
    }
}

} // namespace

void util2_module(std::string_view)
{
    blk_reset(); // Nothing here uses a block, so the next module also starts with none.
    mod_set_menu(MenuId::job);
    ui_set_toolbar(ToolbarId::job);
    mod_set_mode(ModeWord::job_menu);
    job_set_title();
    for (;;) {
        ui_clear_indicators();
        const Command command = mod_get_menu_command();
        job_next_generation();

        // If job_close gives false, `close` matches no row below and no case in
        // carry_out_in_place, so the menu simply waits for the next command.
        if (command == Command::close && job_close())
            mod_chain("tessel", "x");
        // mod_chain must not return: there is no else, so control would go on to
        // carry_out_in_place.
        if (const auto* row = std::ranges::find(module_commands, command, &ModuleCommand::command);
            row != std::end(module_commands))
            mod_chain(row->module, row->argument);
        carry_out_in_place(command);
    }
}

} // namespace tessel
