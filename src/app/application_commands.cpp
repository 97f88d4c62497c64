/*
 * Binds the commands that work in any module to functions, through the CommandHooks that
 * CTessel2App owns. Handlers and tests are passed as lambdas or function names, so the state of
 * the job is read when one of them is called, not at registration.
 */
#include "app/application_commands.h"

#include "app/about_dialog.h"
#include "database/config.h"
#include "database/job.h"
#include "lists/tables/ui/part_prefixes.h"
#include "shell/dialogs/system_setup.h"
#include "shell/job_commands.h"
#include "shell/printer.h"

namespace tessel {
namespace {

void set_units(bool metric)
{
    cfg_set_units(metric);
    CommandHooks::announce_units_change();
}

void add_units_commands(CommandHooks& hooks)
{
    hooks.on(Command::units_inch, [] { set_units(false); });
    hooks.on(Command::units_metric, [] { set_units(true); });
    // Both tests read the same flag from opposite sides, so exactly one of the two units is
    // checked.
    hooks.check_when(Command::units_inch, [] { return !job().metric; });
    hooks.check_when(Command::units_metric, [] { return job().metric; });
}

} // namespace

void add_application_commands(CommandHooks& hooks)
{
    hooks.on(Command::save, [] { job_save_as(job().path); });
    hooks.on(Command::save_as, [] { job_save_as(); });
    hooks.on(Command::print_setup, ui_print_setup);
    hooks.on(Command::system_setup, edit_system_setup);
    // True edits the prefixes of the job, false the defaults.
    hooks.on(Command::part_prefixes, [] { job_edit_part_prefixes(true); });
    hooks.on(Command::default_part_prefixes, [] { job_edit_part_prefixes(false); });
    hooks.on(Command::about, [] { CAboutDlg{}.exec(); });
    add_units_commands(hooks);
    hooks.enable_when(Command::run_specctra_router, cfg_cctrouter_installed);
}

} // namespace tessel
