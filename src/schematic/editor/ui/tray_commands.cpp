// The Tray menu.
#include "database/config.h"
#include "platform/ui/message_box.h"
#include "schematic/common/ui/volume_picker.h"
#include "schematic/editor/tray.h"
#include "schematic/editor/ui/add_devices_dialog.h"
#include "schematic/editor/ui/command_groups.h"
#include "shell/config_paths.h"

namespace tessel::circuit_editor {

namespace {

// The offers are first put through tray_candidates together with what the tray already holds, and
// the user then chooses from the result. The chosen entries are added to the circuit, not to the
// list on screen, hence the refresh at the end.
void offer(Editor& editor, std::vector<TrayEntry> offers,
           std::string_view prompt = "Select required parts, then \"Add to Tray\"")
{
    ui_show_prompt(prompt);
    for (TrayEntry& entry :
         choose_tray_entries(tray_candidates(editor.schematic.circuit.tray, std::move(offers))))
        add_to_tray(editor.schematic, std::move(entry));
    editor.tray.refresh();
}

std::vector<TrayEntry> master_entries(Editor& editor)
{
    PromptProgress progress;
    return editor.masters.list(progress);
}

void add_from_job(Editor& editor)
{
    offer(editor, job_library_entries(editor.schematic.library));
}

void add_from_volume(Editor& editor)
{
    ui_show_prompt("Select library volume");
    const auto volume = dev_choose_volume("Library volumes", "Open", NewVolume::refused);
    if (!volume)
        return;
    std::vector<TrayEntry> entries = master_entries(editor);
    // An entry's source is compared with the volume's number: if volume 3 is chosen, entries with
    // sources 1, 3 and 3 are cut down to the last two.
    std::erase_if(entries, [&](const TrayEntry& entry) { return entry.source != *volume; });
    offer(editor, std::move(entries));
}

void add_from_all_volumes(Editor& editor)
{
    // The job's own devices come first in the list, followed by those of the master libraries.
    std::vector<TrayEntry> entries = job_library_entries(editor.schematic.library);
    std::ranges::copy(master_entries(editor), std::back_inserter(entries));
    offer(editor, std::move(entries));
}

void add_macros(Editor& editor)
{
    const auto folder = path_or_complain(cfg_circuit_macro_path());
    if (!folder)
        return;
    std::vector<TrayEntry> entries;
    // The source marks the entry as a macro, which later makes place_mode paste its contents
    // instead of importing a device.
    for (const std::string& name : list_macros(*folder))
        entries.push_back({name, tray_source_macro});
    offer(editor, std::move(entries), "Select required macro, then \"Add to Tray\"");
}

// Does nothing if no row is selected. That is also the case when the command itself has just
// brought up a hidden tray, as a new list starts without a selection.
void delete_entry(Editor& editor)
{
    editor.tray.delete_selected();
}

void delete_all_entries(Editor& editor)
{
    ui_show_prompt("Delete all tray entries");
    // Declining leaves both the entries and the selection untouched.
    if (confirm("Please confirm delete all tray entries", "Delete tray contents"))
        editor.tray.delete_all();
}

void sort_entries(Editor& editor)
{
    editor.tray.sort();
}

} // namespace

Command cir_tray_commands(Editor& editor)
{
    PartsTray& tray = editor.tray;
    // Wraps an action so that the tray is on screen before it runs; showing a tray that is already
    // up changes nothing. `action` is captured by value because the parameter no longer exists
    // when the table entry is run.
    const auto with_tray_shown = [&](void (*action)(Editor&)) {
        return at_once([&, action] {
            tray.show();
            action(editor);
        });
    };
    // The on/off command is not wrapped in with_tray_shown: the tray would then be up before the
    // test, and the command could only ever hide it.
    return run_group({
        {Command::tray_on_off, "", at_once([&] { tray.cir_tray_is_shown() ? tray.hide() : tray.show(); })},
        {Command::tray_add_from_job, "TRAY:LIBADD", with_tray_shown(add_from_job)},
        {Command::tray_add_from_volume, "TRAY:VOLADD", with_tray_shown(add_from_volume)},
        {Command::tray_add_from_all_volumes, "TRAY:ALLVOLS", with_tray_shown(add_from_all_volumes)},
        {Command::tray_add_macros, "TRAY:MACADD", with_tray_shown(add_macros)},
        {Command::tray_delete_entry, "", with_tray_shown(delete_entry)},
        {Command::tray_delete_all, "TRAY:DELALL", with_tray_shown(delete_all_entries)},
        {Command::tray_sort, "", with_tray_shown(sort_entries)},
    });
}

} // namespace tessel::circuit_editor
