/*
 * Runs the schematic editor from entering the module to returning to the job menu. The job's
 * circuit is copied into a Schematic, repaired and bound to its devices, and an Editor is built
 * around it. The command loop then passes each group of commands to its own function until it
 * ends. The working state is checked in before a save and once more on leaving.
 */
#include "schematic/editor/ui/schematic_module.h"

#include "database/config.h"
#include "database/job.h"
#include "schematic/common/circuit_devices.h"
#include "schematic/common/ui/binding_report.h"
#include "schematic/editor/ui/command_groups.h"
#include "schematic/editor/ui/settings_dialogs.h"
#include "shell/config_paths.h"
#include "shell/menus.h"
#include "shell/mode_word.h"
#include "shell/module_runtime.h"

namespace tessel::circuit_editor {

namespace {

Result<Schematic> open_schematic()
{
    constexpr int highest_text_on_zoom = 6;
    constexpr int repaired_text_on_zoom = 4;
    Schematic schematic{job().circuit.value_or(Circuit{.header = new_circuit_header()}), job().devices};
    // Only values above the range are repaired here: 9 becomes 4, while 6 stays. Negative values
    // pass through and are dealt with in the setup dialog.
    if (schematic.circuit.header.text_on_zoom > highest_text_on_zoom)
        schematic.circuit.header.text_on_zoom = repaired_text_on_zoom;
    cir_purge_devices(schematic.circuit);
    if (const auto bound = cir_bind_devices(schematic.circuit, schematic.library); !bound)
        return bound.failure();
    return schematic;
}

void cir_setup_editor(Schematic& schematic)
{
    CircuitHeader& header = schematic.circuit.header;
    // Pages count from 1 and the array from 0, so page 3 has its size in page_sizes[2].
    const int sheet_before = header.page_sizes[schematic.page - 1];
    const bool looks_different = edit_circuit_setup(header);
    // Only the size of the page on view matters here. A new sheet size calls for a full view,
    // which comes in place of the plain redraw even if colours or sizes have changed too.
    if (header.page_sizes[schematic.page - 1] != sheet_before)
        view_full();
    else if (looks_different)
        view_redraw();
}

void show_chosen_page(Editor& editor)
{
    editor.go_to_page(editor.toolbar.GetPage());
    view_full();
}

void cir_command_loop(Editor& editor)
{
    // `commands` is captured by value because the parameter is gone by the time the mode runs; the
    // editor outlives the loop and is captured by reference.
    const auto group = [&](Command code, Command (*commands)(Editor&)) {
        return EditorMode{code, "", [&, commands] { return commands(editor); }};
    };
    run_editor({
        group(Command::group_tray, cir_tray_commands),
        group(Command::group_symbol, cir_symbol_commands),
        group(Command::group_allocate, cir_alloc_commands),
        group(Command::group_wires, cir_wire_commands),
        group(Command::group_signames, cir_signal_name_commands),
        group(Command::group_non_electrical, cir_non_electrical_commands),
        group(Command::group_window, cir_window_commands),
        {Command::group_circuit_setup, "", at_once([&] { cir_setup_editor(editor.schematic); })},
        {Command::circuit_page_changed, "", at_once([&] { show_chosen_page(editor); })},
    });
}

void edit_schematic(const std::string& master_folder)
{
    auto schematic = open_schematic();
    if (!schematic) {
        // A circuit that can't be bound is reported and never reaches an Editor, so nothing is
        // checked in.
        cir_show_binding_report(schematic.failure());
        return;
    }
    Editor editor{std::move(*schematic), master_folder};
    const auto cir_before_save = [&] { editor.check_in(); };
    // Declared after the editor, so the hooks are gone before the editor they call is destroyed.
    const ScopedSaveHooks save_hooks{cir_before_save};
    editor.restore_view();

    cir_command_loop(editor);

    editor.remember_view();
    // Purging comes before the check-in, so that the job receives the purged circuit.
    cir_purge_devices(editor.schematic.circuit);
    editor.check_in();
}

} // namespace

} // namespace tessel::circuit_editor

namespace tessel {

void cir_module(std::string_view)
{
    mod_set_menu(MenuId::schematic_editor);
    mod_set_mode(ModeWord::schematic_editor);
    job_set_title("Circuit Schematic Editor");
    ui_set_toolbar(ToolbarId::schematic_editor);
    blk_reset();
    // Without a master library folder the editor isn't opened, but the clean-up and the return to
    // the job menu below still take place.
    if (const auto master_folder = path_or_complain(cfg_master_devicelibs_dir()))
        circuit_editor::edit_schematic(*master_folder);
    blk_free_all();
    mod_return_to_job_menu();
}

} // namespace tessel
