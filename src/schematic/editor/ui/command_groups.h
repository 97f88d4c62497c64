// The command loop of each of the schematic editor's menus, and what their modes have in common.
#pragma once

#include "schematic/editor/ui/editor.h"

namespace tessel::circuit_editor {

/// Each returns the command that ended it.
Command cir_tray_commands(Editor& editor);
Command cir_symbol_commands(Editor& editor);
Command cir_alloc_commands(Editor& editor);
Command cir_wire_commands(Editor& editor);
Command cir_signal_name_commands(Editor& editor);
Command cir_non_electrical_commands(Editor& editor);
Command cir_window_commands(Editor& editor);

/// Lets `edit` change each clicked symbol, and redraws. A click that finds none does nothing.
Command for_each_symbol(Editor& editor, std::string_view prompt,
                        const std::function<void(CircuitSymbol&)>& edit);

/// What ended the wait for a mode's second click, less a group code: of the commands that come with one,
/// only those of the mode's own menu take effect there.
Command without_group_code(Command command);

/// Rings, and says why in the prompt pane.
void refuse(std::string_view reason);

} // namespace tessel::circuit_editor
