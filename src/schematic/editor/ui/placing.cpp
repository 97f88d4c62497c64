/*
 * Runs the mode in which left clicks put the tray's selected entry on the page. While it waits for
 * input, an outline of the entry follows the pointer, looked up without asking the user anything.
 * A click reads the selection afresh and either pastes a macro's contents or imports a device and
 * places it as a symbol. The mode goes on until another button is clicked or a command arrives.
 */
#include "schematic/editor/ui/placing.h"

#include "database/config.h"
#include "database/ui/ask.h"
#include "editing/ui/item_drawing.h"
#include "schematic/editor/region.h"
#include "schematic/editor/symbols.h"
#include "shell/config_paths.h"

namespace tessel::circuit_editor {

namespace {

/// Empty for an entry that can't be read; the complaint waits for the click.
ItemList outline_of(Editor& editor, const TrayEntry& entry)
{
    if (entry.source != tray_source_macro) {
        const DeviceRecord* device = editor.masters.find(editor.schematic.library, entry, {});
        return device ? device->graphics : ItemList{};
    }
    const auto folder = cfg_circuit_macro_path();
    const CircuitMacro* macro = folder ? editor.macros.cir_macro_read(*folder, entry.name, {}) : nullptr;
    if (!macro)
        return {};
    const Point size = macro->size;
    // A closed rectangle stands in for the macro's contents: a size of (300, 200) gives (0,0),
    // (300,0), (300,200), (0,200) and back to (0,0).
    return {make_track(0, {{}, {size.x, 0}, size, {0, size.y}, {}})};
}

/// The outline of the tray's selection, following the pointer.
class Ghost {
public:
    explicit Ghost(Editor& editor) : editor_(editor) {}

    /// The selection may change while the outline is up, so it is erased as it was drawn.
    void draw(bool on, Point pixel)
    {
        // The lookup is done only when the selection differs from the one last drawn, so moving
        // the pointer doesn't read the macro again each time.
        if (on && source_ != editor_.tray.selection()) {
            source_ = editor_.tray.selection();
            outline_ = source_ ? outline_of(editor_, *source_) : ItemList{};
        }
        view_draw_outline_at(outline_, pixel);
    }

private:
    Editor& editor_;
    std::optional<TrayEntry> source_;
    ItemList outline_;
};

void cir_macro_paste(Editor& editor, const std::string& name, Point at)
{
    const auto folder = path_or_complain(cfg_circuit_macro_path());
    if (!folder)
        return;
    if (const CircuitMacro* macro = editor.macros.cir_macro_read(*folder, name, ask_in_message_box))
        paste_cut_out(editor.schematic, macro->contents, at);
}

void place_device(Editor& editor, const TrayEntry& entry, Point at)
{
    if (const auto device = editor.masters.import(editor.schematic.library, entry, ask_in_message_box)) {
        // Once imported, the device is taken from the job's library, so the entry's source and
        // marker change to match. A failed import leaves both the entry and the page as they were.
        editor.tray.set_selected_source(tray_source_job_library);
        place_symbol(editor.schematic, *device, at);
    }
}

} // namespace

Command place_mode(Editor& editor)
{
    editor.tray.show();
    ui_show_prompt("Select parts from tray, click at required position");
    Ghost ghost{editor};
    for (;;) {
        const ViewInput input = view_wait_input([&](bool on, Point pixel) { ghost.draw(on, pixel); });
        // A click with another button ends the mode with no command; otherwise the command that
        // interrupted the wait is handed on to the caller.
        if (!input.left())
            return input.clicked() ? Command::none : input.command;
        const auto entry = editor.tray.selection();
        if (!entry)
            continue;
        if (entry->source == tray_source_macro)
            cir_macro_paste(editor, entry->name, input.at);
        else
            place_device(editor, *entry, input.at);
        view_redraw();
    }
}

} // namespace tessel::circuit_editor
