/*
 * Runs the import as a module: it loads a pin file, reads the stored settings, serves the menu
 * until the user leaves it, then saves the settings and chains to the module partwire. The file is
 * chosen once, and each import chosen from the menu works on that same text. The partcode table
 * and the variables live as long as the menu, so edits made between two imports count for the next
 * one.
 */
#include "outputs/futurenet/ui/futurenet_module.h"

#include "database/config.h"
#include "editing/ui/text_mode/text_menu.h"
#include "outputs/futurenet/ui/importer.h"
#include "outputs/futurenet/ui/screen.h"
#include "outputs/futurenet/ui/table_editors.h"
#include "outputs/futurenet/ui/variables_dialog.h"
#include "platform/files.h"
#include "platform/ui/message_box.h"
#include "shell/forms/file_chooser.h"
#include "shell/module_runtime.h"

namespace tessel {
namespace futurenet {
namespace {

enum MenuSlot {
    parts_and_wiring_slot = 8,
    wiring_slot = 10,
    partcodes_slot = 12,
    variables_slot = 14,
    exit_slot = 18
};

// Gives nothing when the user cancels, which needs no message, or after an error box when the file
// cannot be read or has the wrong format.
std::optional<std::string> load_pin_file()
{
    const auto chosen = choose_file({.filters = {{"Futurenet pin files (.pin)", "*.pin"}}});
    if (!chosen)
        return std::nullopt;
    const Result<std::string> text = read_file(chosen->path);
    if (!text)
        show_error(chosen->path + '\n' + text.reason(), "Cannot open Futurenet pin file");
    else if (!fut_is_pin_list(*text))
        show_error("Futurenet conversion only possible on PINLIST,2", "Invalid Futurenet pin file");
    else
        return *text;
    return std::nullopt;
}

FuturenetSettings fut_read_settings()
{
    const auto path = cfg_futurenet_data();
    if (!path)
        return {};
    // A settings file that is missing or has another size gives the defaults as well, so a first
    // import needs no file.
    const auto bytes = read_file(*path);
    return bytes ? fut_decode_settings(*bytes) : FuturenetSettings{};
}

/// A later import of the wiring alone relies on the table, so its loss is not passed over.
void fut_write_settings(const FuturenetSettings& settings)
{
    const auto path = cfg_futurenet_data();
    if (!path)
        return;
    if (const Result<> written = write_file(*path, fut_encode_settings(settings)); !written)
        show_error(*path + '\n' + written.reason(), "Cannot save Futurenet settings");
}

int pick_from_menu()
{
    show_title("Import Futurenet Parts/Wiring List");
    vdu_menu_item("Import Parts and Wiring List", parts_and_wiring_slot);
    vdu_menu_item("Import Wiring List", wiring_slot);
    vdu_menu_item("Edit Partcode Table", partcodes_slot);
    vdu_menu_item("Edit Conversion Variables", variables_slot);
    vdu_menu_item("Exit from this menu", exit_slot);
    return vdu_menu_pick("Select from menu");
}

void run_menu(std::string file_text, FuturenetSettings& settings)
{
    PartcodeTable table{settings.partcodes};
    // The importer refers to the variables and the table instead of copying them, which is how the
    // two menu editors reach it. Both must outlive it.
    Importer importer{std::move(file_text), settings.variables, table};
    for (int slot = pick_from_menu(); slot != exit_slot; slot = pick_from_menu()) {
        if (slot == parts_and_wiring_slot)
            importer.fut_import_parts_and_wiring();
        else if (slot == wiring_slot)
            importer.fut_import_wiring();
        else if (slot == partcodes_slot)
            fut_edit_partcodes(table);
        else
            fut_edit_variables(settings.variables);
    }
    // The table is a working copy of the rows, so edits and imported partcodes reach the settings
    // here.
    settings.partcodes = table.rows;
}

} // namespace
} // namespace futurenet

void futurein_module(std::string_view)
{
    auto file_text = futurenet::load_pin_file();
    // The text is dereferenced below, so control must not come back from this call.
    if (!file_text)
        mod_return_to_job_menu();
    futurenet::FuturenetSettings settings = futurenet::fut_read_settings();
    futurenet::run_menu(std::move(*file_text), settings);
    futurenet::fut_write_settings(settings);
    vdu_text_off();
    mod_chain("partwire", "edited");
}

} // namespace tessel
