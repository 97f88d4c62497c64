/*
 * Takes menu commands in a loop while no job is open, until `exit` makes tessel_module return.
 * carry_out leaves for another module, does the work on the spot or, for the system defaults,
 * looks the command up in defaults_editors and passes its dialog to edit_master_parameters.
 */
#include "app/start_menu.h"

#include "app/delete_macros.h"
#include "app/job_opening.h"
#include "database/job.h"
#include "lists/tables/ui/sizes_editor.h"
#include "routing/grid_router/ui/setup_dialogs.h"
#include "routing/ripup/ui/setup_dialogs.h"
#include "shell/command_wait.h"
#include "shell/master_parameters.h"
#include "shell/menus.h"
#include "shell/mode_word.h"
#include "shell/module_runtime.h"
#include "shell/status_panes.h"

#include <algorithm>

namespace tessel {
namespace {

// Fixes the second argument of tbl_edit_sizes, so that the call fits the one-parameter pointer in
// DefaultsEditor.
void tessel_default_sizes(JobParameters& master)
{
    tbl_edit_sizes(master, false);
}

/// A command of Edit/System Defaults, and the dialog that it runs on the master parameters.
struct DefaultsEditor {
    Command command;
    void (*edit)(JobParameters& master);
};

// The lambdas must capture nothing, or they would not convert to the plain function pointer.
constexpr DefaultsEditor defaults_editors[] = {
    {Command::default_sizes_table, tessel_default_sizes},
    {Command::default_ripup_costs, [](JobParameters& master) { sr_edit_setup(master.router, true); }},
    {Command::default_autorouter_costs, [](JobParameters& master) { ar_edit_setup(master.autorouter); }},
    {Command::default_copper_fill, [](JobParameters& master) { fill_edit_setup(master.copper_fill); }},
};

void carry_out(Command command)
{
    switch (command) {
    case Command::create:
        tessel_new_job();
        // There is no break, so this call must not return: control would fall into `open` and ask
        // for a file. The mod_chain cases below rely on the same.
        mod_return_to_job_menu();
    case Command::open:
        if (tessel_open_job())
            mod_return_to_job_menu();
        break;
    case Command::master_devices:
        mod_chain("devlib", "master");
    case Command::master_outlines:
        mod_chain("outled", "master");
    case Command::delete_circuit_macro:
        tessel_delete_circuit_macros();
        break;
    default:
        // A command without a row is ignored.
        if (const auto* editor = std::ranges::find(defaults_editors, command, &DefaultsEditor::command);
            editor != std::end(defaults_editors))
            edit_master_parameters(editor->edit);
    }
}

} // namespace

void tessel_module(std::string_view)
{
    mod_set_menu(MenuId::start);
    mod_set_mode(ModeWord::start_menu);
    job_set_title();
    ui_show_mode_word({});
    ui_show_prompt({});
    for (;;) {
        ui_clear_indicators();
        const Command command = mod_get_menu_command();
        if (command == Command::exit)
            return;
        carry_out(command);
    }
}

} // namespace tessel
