// The SigNames menu.
#include "editing/ui/grid_display.h"
#include "platform/ui/message_box.h"
#include "schematic/editor/signal_names.h"
#include "schematic/editor/ui/command_groups.h"

namespace tessel::circuit_editor {

namespace {

// The picker holds the schematic by reference and may only be used while that schematic lives.
auto name_picker(Schematic& schematic)
{
    return [&](Point at) { return pick_signal_name(schematic, at); };
}

// If the name can't be incremented, the toolbar keeps it and the user is told.
void increment_toolbar_name(CCircuitToolbar& toolbar)
{
    if (const auto next = incremented_name(toolbar.GetSigName()))
        toolbar.SetSigName(*next);
    else
        refuse("Name too long, cannot increment.");
}

// An empty name and a wire that already has a name are both turned away before anything is
// changed, and neither increments the toolbar's name.
void name_clicked_wire(Editor& editor, int wire, Click at)
{
    const std::string name = editor.toolbar.GetSigName();
    if (name.empty()) {
        show_error("No signal name entered", "Name Signal");
    } else if (is_wire_named(editor.schematic, wire)) {
        refuse("Signal is already named.");
    } else {
        name_wire(editor.schematic, wire, name, at, grid_snap);
        view_redraw();
        // A right click moves the toolbar on to the next name, which suits a run of numbered
        // signals. A left click keeps the name, so that several wires can be given the same one.
        if (at.right())
            increment_toolbar_name(editor.toolbar);
    }
}

Command add_mode(Editor& editor)
{
    constexpr std::string_view prompt = "Enter SigName in toolbar, select connection";
    ui_show_prompt(prompt);
    return for_each_click([&](Click at) {
        // Clicks that hit no wire segment are passed over without a message.
        if (const auto hit = pick_segment(editor.schematic.wires(), at)) {
            ui_show_prompt(prompt);
            name_clicked_wire(editor, hit->item, at);
        }
    });
}

Command delete_mode(Schematic& schematic)
{
    return for_each_pick("Click a signal name to delete it", name_picker(schematic),
                         [&](CircuitSignalName& name) {
                             // `name` refers to an entry of the schematic and must not be used
                             // once it has been deleted.
                             delete_signal_name(schematic, name);
                             view_redraw();
                         });
}

Command move_mode(Editor& editor)
{
    Schematic& schematic = editor.schematic;
    return for_each_pick("Select signal name to be moved", name_picker(schematic),
                         [&](CircuitSignalName& name) {
                             // The highlight lasts as long as this variable, which covers the wait
                             // for the new position.
                             const auto highlight = editor.highlight(name);
                             ui_show_prompt("Select new position for name");
                             const ViewInput input = view_wait_input();
                             // Either button sets the new position, unlike moving a symbol, which
                             // needs the left one. If a command arrives instead, the name stays
                             // where it is.
                             if (input.clicked())
                                 move_signal_name(schematic, name, input.at);
                             // What the wait returned goes back to the picking loop without its
                             // group code, so that a command given in the middle of a move isn't
                             // lost.
                             return without_group_code(input.command);
                         });
}

} // namespace

// Each entry ties a command to its mode word and to the function that runs the mode. The functions
// capture the editor by reference, so it must outlive the run.
Command cir_signal_name_commands(Editor& editor)
{
    return run_group({
        {Command::signame_add, "SIGNAME:ADD", [&] { return add_mode(editor); }},
        {Command::signame_delete, "SIGNAME:DELETE", [&] { return delete_mode(editor.schematic); }},
        {Command::signame_move, "SIGNAME:MOVE", [&] { return move_mode(editor); }},
    });
}

} // namespace tessel::circuit_editor
