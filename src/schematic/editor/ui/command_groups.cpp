/*
 * Holds what the editing modes share: a loop that applies an edit to clicked symbols, a filter for
 * commands and a way to refuse.
 */
#include "schematic/editor/ui/command_groups.h"

#include "schematic/editor/symbols.h"

namespace tessel::circuit_editor {

Command for_each_symbol(Editor& editor, std::string_view prompt,
                        const std::function<void(CircuitSymbol&)>& edit)
{
    ui_show_prompt(prompt);
    return for_each_click([&](Point at) {
        if (CircuitSymbol* symbol = pick_symbol(editor.schematic, at)) {
            // Clears away an earlier refusal. It must precede the edit, whose own refusal would
            // otherwise be overwritten at once.
            ui_show_prompt(prompt);
            edit(*symbol);
            view_redraw();
        }
    });
}

Command without_group_code(Command command)
{
    // Relies on the group codes standing together in Command, from group_grid to
    // group_non_electrical.
    const bool is_group_code = command >= Command::group_grid && command <= Command::group_non_electrical;
    return is_group_code ? Command::none : command;
}

void refuse(std::string_view reason)
{
    graf_bell();
    ui_show_prompt(reason);
}

} // namespace tessel::circuit_editor
