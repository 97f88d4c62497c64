// The Allocate menu, and Symbol/Set Value.
#include "editing/ui/text_mode/prompts.h"
#include "platform/text.h"
#include "platform/ui/message_box.h"
#include "schematic/editor/allocation.h"
#include "schematic/editor/ui/command_groups.h"

namespace tessel::circuit_editor {

namespace {

void warn_unless(const Result<>& allocated)
{
    if (!allocated)
        show_message(allocated.reason(), "Cannot allocate part", MessageIcon::warning);
}

// The value is read from the toolbar at each click, so it can be changed between symbols without
// leaving the mode.
Command set_value_mode(Editor& editor)
{
    return for_each_symbol(editor, "Click on symbols to set component value", [&](CircuitSymbol& symbol) {
        set_symbol_value(editor.schematic, symbol, editor.toolbar.GetValue());
    });
}

// The part number is typed without its prefix: for a device with prefix IC, typing 3a asks
// cir_key_alloc for IC3A. A refusal rings and leaves its reason in the prompt pane, and the mode
// goes on to the next click.
Command key_allocate_mode(Editor& editor)
{
    return for_each_symbol(
        editor, "Select datum of part, then enter part reference", [&](CircuitSymbol& symbol) {
            // A part number of 0 marks an unallocated symbol; others must be deallocated before
            // they can be given a new reference here.
            if (symbol.part_number != 0)
                return;
            constexpr int longest_answer = 6;
            const std::string& prefix = editor.schematic.device_of(symbol).prefix;
            // Keeps the symbol highlighted while the prompt is open; the overlay goes when this
            // function returns, by whichever path.
            const auto highlight = editor.highlight(symbol);
            // Cancelling is turned into an empty answer, so both leave the symbol as it was.
            const std::string typed =
                vdu_prompt_text("Enter part number - " + prefix, "", longest_answer).value_or("");
            if (typed.empty())
                return;
            if (const auto allocated =
                    cir_key_alloc(editor.schematic, symbol, to_upper(trimmed(prefix + typed)));
                !allocated)
                refuse(allocated.reason());
        });
}

// Clicking a symbol that has a part number already does nothing, so its reference is not replaced.
Command auto_allocate_mode(Editor& editor)
{
    return for_each_symbol(editor, "Select datum of part to auto-allocate it", [&](CircuitSymbol& symbol) {
        if (symbol.part_number == 0)
            warn_unless(cir_auto_alloc_symbol(editor.schematic, symbol));
    });
}

void allocate_everything(Schematic& schematic)
{
    PromptProgress progress;
    warn_unless(cir_auto_alloc_all(schematic, progress));
    // The prompt is cleared and the page redrawn after a failure as well, once the warning has
    // been dismissed.
    ui_show_prompt("");
    view_redraw();
}

void deallocate_everything(Schematic& schematic)
{
    if (!confirm("Deallocate all symbols ... Are you sure", "Deallocate Symbols"))
        return;
    std::ranges::for_each(schematic.circuit.symbols, cir_dealloc_symbol);
    view_redraw();
}

} // namespace

Command cir_alloc_commands(Editor& editor)
{
    return run_group({
        {Command::symbol_set_value, "ALLOC:SETVAL", [&] { return set_value_mode(editor); }},
        {Command::allocate_by_key, "ALLOC:KEYED", [&] { return key_allocate_mode(editor); }},
        {Command::allocate_selected, "ALLOC:AUTO", [&] { return auto_allocate_mode(editor); }},
        {Command::allocate_everything, "", at_once([&] { allocate_everything(editor.schematic); })},
        {Command::deallocate_selected, "ALLOC:DEALLOC",
         [&] {
             return for_each_symbol(editor, "Select datum of part to deallocate it", cir_dealloc_symbol);
         }},
        {Command::deallocate_everything, "", at_once([&] { deallocate_everything(editor.schematic); })},
    });
}

} // namespace tessel::circuit_editor
