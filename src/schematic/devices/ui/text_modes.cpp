// The symbol editor's Text menu.
#include "editing/ui/bands.h"
#include "editing/ui/item_drawing.h"
#include "editing/ui/item_editing.h"
#include "editing/ui/text_mode/prompts.h"
#include "geometry/orientation.h"
#include "geometry/vector_font.h"
#include "schematic/devices/device_edits.h"
#include "schematic/devices/symbol_texts.h"
#include "schematic/devices/ui/symbol_editor.h"

namespace tessel {
namespace {

constexpr int max_free_text_length = 40;

/// Kept from one device to the next.
int text_height = default_symbol_text_height;

// The closure holds the editor by reference and asks for the turns at each pick, so it tests the
// texts where they are shown at that moment. It must not outlive the editor.
auto text_in(const SymbolEditor& editor)
{
    return [&editor](Point at) {
        return dev_pick_text(editor.device, items(LibraryEditor::block), editor.datum(), editor.turns(), at);
    };
}

// A free text is an item of the block, and its index in the text's id is its index there. That
// lets the general item functions move and delete it.
PickHit free_text_hit(SymbolTextId text)
{
    return {LibraryEditor::block, text.index};
}

Command pin_name_mode(SymbolEditor& editor)
{
    return editor.for_each_terminal("Click on a symbol pin to set its name", [&](int terminal) {
        editor.mark(terminal);
        // A cancelled prompt and an empty entry both come out as an empty string and leave the
        // name as it was. The bell tells the user that dev_set_pin_name refused the name.
        const std::string name =
            vdu_prompt_text("Enter pin name - ", {}, max_terminal_name_length).value_or("");
        if (!name.empty() && !dev_set_pin_name(editor.device, terminal, name))
            graf_bell();
    });
}

Command pin_number_mode(SymbolEditor& editor)
{
    return editor.for_each_terminal("Click on a symbol pin to position its pin number", [&](int terminal) {
        editor.mark(terminal);
        ui_show_prompt("Click at new position for pin number");
        const ViewInput input = view_wait_input();
        if (input.clicked())
            dev_place_text(editor.device, {SymbolTextKind::pin_number, terminal}, editor.turns(),
                           editor.offset_of(input.at), text_height);
        return input.command;
    });
}

Command place_label_mode(SymbolEditor& editor, SymbolTextKind kind, std::string_view prompt)
{
    // Ident and value are placed on the upright symbol, so a turn left by the rotate command is
    // undone before the first click.
    editor.turn_to(0);
    return for_each_click(prompt, [&](Point at) {
        dev_place_text(editor.device, {kind}, editor.turns(), editor.offset_of(at), text_height);
        view_redraw();
    });
}

// Free text is moved as a block item, and item_move_vertex does its own waiting. The device's
// other texts are moved here by a left click, and a different input leaves the text where it is.
Command move_text(SymbolEditor& editor, SymbolTextId text)
{
    ui_show_prompt("Click at new text location");
    if (text.kind == SymbolTextKind::free)
        return item_move_vertex(free_text_hit(text));
    const ViewInput input = view_wait_input();
    if (input.left())
        dev_move_text(editor.device, text, editor.turns(), editor.offset_of(input.at), text_height);
    return input.command;
}

Command move_mode(SymbolEditor& editor)
{
    return for_each_pick("Click on text to be moved", text_in(editor), [&](SymbolTextId text) {
        const Command ending = move_text(editor, text);
        view_redraw();
        return ending;
    });
}

Command delete_mode(SymbolEditor& editor)
{
    return for_each_pick("Select text string to delete it", text_in(editor), [&](SymbolTextId text) {
        if (text.kind == SymbolTextKind::free)
            item_delete_with_redraw(free_text_hit(text));
        else
            dev_hide_text(editor.device, text);
        view_redraw();
    });
}

Command rotate_symbol(SymbolEditor& editor)
{
    // The turn may pass the last orientation here, since turn_to brings it back into range.
    editor.turn_to(editor.turns() + 1);
    // Going straight on to the move mode lets the user adjust the texts of the orientation just
    // shown.
    return Command::device_text_move;
}

// Sets the height for texts placed or moved from now on and goes on to inserting free text. A
// cancelled question keeps the old height and starts no mode.
Command change_height()
{
    const auto height = ask_text_height();
    if (!height)
        return Command::none;
    text_height = std::min(*height, world_limit); // Files keep no more of it.
    return Command::device_text_insert_free;
}

Command insert_free_text_mode()
{
    for (;;) {
        rb_show_text_size(text_height);
        const std::string text = vdu_prompt_text("Enter text : ", {}, max_free_text_length).value_or("");
        if (text.empty())
            return Command::none;
        // While the user looks for a place, a box of the text's own extent at the current height
        // follows the pointer.
        const ViewInput input = view_wait_input(rb_box(font_label_extent(text, {}, text_height, 0).size()));
        if (!input.clicked())
            return input.command;
        // The item goes into the block at the clicked position itself, not at an offset from the
        // datum as the device's other texts do.
        view_add_item(LibraryEditor::block, dev_free_text(text, input.at, text_height));
    }
}

Command rotate_free_text_mode(SymbolEditor& editor)
{
    ItemList& graphics = items(LibraryEditor::block);
    return for_each_pick(
        "Click on free text items to rotate them",
        [&](Point at) { return dev_pick_free_text(graphics, editor.turns(), at); },
        [&](int index) {
            // A free text has a placement for each orientation of the symbol, and just the one on
            // show is changed: with the symbol at turn 1, placements[1] rotates and placements[0]
            // stays.
            int& rotation = graphics[index].placements[editor.turns()].rotation;
            // The stored rotation is brought into range before the quarter turn is added, and the
            // sum again after it.
            rotation = orientation_turns(orientation_turns(rotation) + 1);
            view_redraw();
        });
}

} // namespace

Command dev_text_group(SymbolEditor& editor)
{
    using enum Command;
    const ModeTable modes{
        // Every command of this menu brings the group's code first, which must not turn the symbol back.
        {group_device_text, {}, [] { return none; }},
        {device_text_set_pin_name, "TXTPOS:PINNAME", [&] { return pin_name_mode(editor); }},
        {device_text_place_pin_number, "TXTPOS:PINNUMB", [&] { return pin_number_mode(editor); }},
        {device_text_place_ident, "TXTPOS:IDENT",
         [&] {
             return place_label_mode(editor, SymbolTextKind::ident, "Click at location for symbol ident");
         }},
        {device_text_place_value, "TXTPOS:VALUE",
         [&] {
             return place_label_mode(editor, SymbolTextKind::value, "Click at location for symbol value");
         }},
        {device_text_move, "TXTPOS:MOVE", [&] { return move_mode(editor); }},
        {device_text_delete, "TXTPOS:DELETE", [&] { return delete_mode(editor); }},
        {device_text_rotate_symbol, "TXTPOS:ROTSYM", [&] { return rotate_symbol(editor); }},
        {device_text_change_height, "TXTPOS:TXTHGT", change_height},
        {device_text_insert_free, "TXTPOS:ADDTEXT", insert_free_text_mode},
        {device_text_rotate_free, "TXTPOS:ROTTXT", [&] { return rotate_free_text_mode(editor); }},
    };
    // The pointer leads to the variable that change_height writes, so redraws show the new height
    // without being told. It is cleared after the group, or redraws in other menus would go on
    // showing the height.
    editor.shown_text_height = &text_height;
    const Command ending = run_group(modes, [] { rb_show_text_size(text_height); });
    editor.shown_text_height = nullptr;
    ui_show_prompt({});
    // Turning changes the block's graphics themselves, so the symbol has to stand upright again
    // before other menus work on it.
    editor.turn_to(0);
    return ending;
}

} // namespace tessel
