// The symbol editor's Terminals and Pin Assignment menus.
#include "platform/text.h"
#include "schematic/devices/device_edits.h"
#include "schematic/devices/ui/symbol_editor.h"
#include "shell/command_wait.h"

namespace tessel {
namespace {

// Places the remaining terminals one click at a time. The count is read from the device again on
// each pass, so the mode can be left and taken up later: with 3 of 14 placed, it goes on with
// "Placing terminal 4 of 14". An input that is not a click ends it with that input's command.
Command place_mode(SymbolEditor& editor)
{
    DeviceRecord& device = editor.device;
    while (dev_placed_count(device) < device.terminal_count()) {
        ui_show_prompt(
            strprintf("Placing terminal %d of %d", dev_placed_count(device) + 1, device.terminal_count()));
        const ViewInput input = view_wait_input();
        if (!input.clicked())
            return input.command;
        dev_place_terminal(device, editor.offset_of(input.at));
        view_redraw();
    }
    ui_show_prompt("All symbol terminals are placed");
    // With nothing left to place, the mode still waits here, so the prompt stays up until another
    // command comes.
    return wait_for_command();
}

Command delete_mode(SymbolEditor& editor)
{
    return editor.for_each_terminal("Click on a terminal to delete it", [&](int terminal) {
        dev_delete_terminal(editor.device, terminal);
        // A deletion can change which pins are free, so the bar has to check the one it offers.
        editor.bar.reconsider_free_pin();
    });
}

Command move_mode(SymbolEditor& editor)
{
    return editor.for_each_terminal("Select terminal to be moved", [&](int terminal) {
        editor.mark(terminal);
        ui_show_prompt("Select new location for terminal");
        const ViewInput input = view_wait_input();
        if (input.clicked())
            editor.device.terminals[terminal].offset = editor.offset_of(input.at);
        return input.command;
    });
}

Command set_number_mode(SymbolEditor& editor)
{
    return editor.for_each_terminal("Click on symbol terminals to set their package pin number",
                                    [&](int terminal) {
                                        // With no free pin left, the click changes nothing and the
                                        // mode goes on.
                                        const auto pin = editor.bar.free_pin();
                                        if (!pin)
                                            return;
                                        dev_set_pin(editor.device, editor.symbol(), terminal, *pin);
                                        // The step comes after the pin is set, so the bar moves on
                                        // from a number that is now in use. The right button walks
                                        // down through the free pins, other clicks walk up.
                                        if (mod_pointer_state().buttons == button_right)
                                            editor.bar.PrevFreePin();
                                        else
                                            editor.bar.NextFreePin();
                                    });
}

Command clear_number_mode(SymbolEditor& editor)
{
    return editor.for_each_terminal("Click on symbol terminals to remove their pin number",
                                    [&](int terminal) {
                                        // Pin 0 stands for no number.
                                        dev_set_pin(editor.device, editor.symbol(), terminal, 0);
                                        editor.bar.reconsider_free_pin();
                                    });
}

Command swap_group_mode(SymbolEditor& editor, int group)
{
    const std::string prompt = group == 0
                                   ? "Click on pins to mark them as non-swappable"
                                   : strprintf("Click on pins that are members of swap group %d", group);
    // The type doubles as the index of the terminal's colour in SymbolEditor::terminal_colour, so
    // the redraw after the click shows the new group.
    return editor.for_each_terminal(prompt,
                                    [&](int terminal) { editor.device.terminals[terminal].type = group; });
}

void show_swap_groups(SymbolEditor& editor, bool shown)
{
    editor.shows_swap_groups = shown;
    view_redraw();
}

} // namespace

Command dev_terminals_group(SymbolEditor& editor)
{
    return run_group({
        {Command::terminal_place, "TERM:PLACE", [&] { return place_mode(editor); }},
        {Command::terminal_delete, "TERM:DELETE", [&] { return delete_mode(editor); }},
        {Command::terminal_move, "TERM:MOVE", [&] { return move_mode(editor); }},
    });
}

Command dev_pin_assignment_group(SymbolEditor& editor)
{
    using enum Command;
    ModeTable modes{{pin_set_number, "PINASN:SETNUM", [&] { return set_number_mode(editor); }},
                    {pin_deassign, "PINASN:CLRNUM", [&] { return clear_number_mode(editor); }}};
    // The commands must stay in the order of their groups, since the counter pairs them:
    // pin_set_noswap gets 0 and pin_swap_group_3 gets 3. Each closure takes its group by value,
    // because the counter is gone by the time the modes run.
    for (int group = 0;
         const Command command : {pin_set_noswap, pin_swap_group_1, pin_swap_group_2, pin_swap_group_3})
        modes.push_back({command, "PINASN:SWAPGRP",
                         [&editor, group = group++] { return swap_group_mode(editor, group); }});

    show_swap_groups(editor, true);
    const Command ending = run_group(modes);
    // The flag belongs to the editor and outlives this group, so it is cleared whichever command
    // ended the group. Otherwise the other menus would show swap colours too.
    show_swap_groups(editor, false);
    return ending;
}

} // namespace tessel
