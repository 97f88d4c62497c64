// The Symbol menu.
#include "editing/ui/item_drawing.h"
#include "editing/ui/text_mode/prompts.h"
#include "editing/ui/view.h"
#include "platform/text.h"
#include "schematic/common/symbol_geometry.h"
#include "schematic/editor/allocation.h"
#include "schematic/editor/symbols.h"
#include "schematic/editor/ui/command_groups.h"
#include "schematic/editor/ui/placing.h"
#include "shell/module_screen.h"

namespace tessel::circuit_editor {

namespace {

// The outline and the legs are worked out once and captured by value, so pointer moves only draw.
// The outline is built with the symbol's orientation but not its position, because the pointer
// supplies that.
BandCallback symbol_band(const Schematic& schematic, const CircuitSymbol& symbol)
{
    return [outline = cir_symbol_graphics({.orientation = symbol.orientation}, schematic.device_of(symbol)),
            legs = attached_legs(schematic, symbol)](bool, Point pixel) {
        view_draw_outline_at(outline, pixel);
        for (const AttachedLeg& leg : legs)
            view_draw_line(view_px_to_world(pixel) + leg.terminal_offset, leg.fixed_end);
    };
}

// move_symbol can turn a position down; the bell then tells the user, and the page isn't redrawn.
void move_or_ring(Schematic& schematic, CircuitSymbol& symbol, Point to)
{
    if (move_symbol(schematic, symbol, to))
        view_redraw();
    else
        graf_bell();
}

Command move_mode(Schematic& schematic)
{
    const auto pick = [&](Point at) { return pick_symbol(schematic, at); };
    return for_each_pick("Select datum of part to be moved", pick, [&](CircuitSymbol& symbol) {
        ui_show_prompt("Select new position for part");
        const ViewInput input = view_wait_input(symbol_band(schematic, symbol));
        // Only a left click moves the part. Another button or a command leaves it where it was,
        // and the input's command is handed back without its group code.
        if (input.left())
            move_or_ring(schematic, symbol, input.at);
        return without_group_code(input.command);
    });
}

// Rotating and flipping differ only in the function passed as `turn`, whose false result rings the
// bell.
Command turn_mode(Editor& editor, std::string_view prompt, bool (*turn)(Schematic&, CircuitSymbol&))
{
    return for_each_symbol(editor, prompt, [&](CircuitSymbol& symbol) {
        if (!turn(editor.schematic, symbol))
            graf_bell();
    });
}

Command delete_mode(Editor& editor)
{
    return for_each_symbol(editor, "Select datum of part to be deleted",
                           [&](CircuitSymbol& symbol) { delete_symbol(editor.schematic, symbol); });
}

Command show_found(Editor& editor, const CircuitSymbol& symbol)
{
    constexpr int close_up_zoom = 4;
    // The symbol's position is a place on its own page, so that page is brought up before the view
    // is centred on it.
    editor.go_to_page(symbol.page);
    view_set_zoom(close_up_zoom);
    view_centre_on(symbol.position);
    graf_bell();
    // Held in a variable so that the symbol stays highlighted until the next command arrives.
    const auto highlight = editor.highlight(symbol);
    return wait_for_command();
}

Command find_mode(Editor& editor)
{
    constexpr int longest_reference = 9;
    constexpr std::string_view prompt = "Enter reference designator of part to be found";
    ui_show_prompt(prompt);
    for (;;) {
        const auto typed = vdu_prompt_text("Enter part reference for search - ", "", longest_reference);
        // Spaces around the reference and its case don't matter: " r12 " is looked up as "R12".
        // Cancelling counts as an empty entry, which ends the mode.
        const std::string reference = to_upper(trimmed(typed.value_or("")));
        if (reference.empty())
            return Command::none;
        if (const CircuitSymbol* symbol = find_symbol(editor.schematic, reference)) {
            ui_show_prompt(prompt);
            return show_found(editor, *symbol);
        }
        // An unknown reference leads back to the question, whereas a found one ends the mode with
        // the command that show_found waited for.
        refuse(reference + " not found.");
    }
}

/// `coordinate` is the one that symbols are aligned in.
Command align_mode(Editor& editor, int32_t Point::*coordinate)
{
    Schematic& schematic = editor.schematic;
    std::optional<int32_t> axis;
    // Needs an axis to be set, which both callers check first. The point is a copy, so a symbol's
    // own position changes only through move_symbol. With the axis at x = 500, (620, 300) becomes
    // (500, 300).
    const auto on_axis = [&](Point point) {
        point.*coordinate = *axis;
        return point;
    };
    const auto draw_axis = [&] {
        if (!axis)
            return;
        const Box sheet = editor.sheet_frame();
        const DrawStateScope state;
        graf_select_plane_colour(mod_colours().cyan);
        graf_set_dash(true);
        // Replacing one coordinate in both corners of the sheet gives a line right across it: for
        // x = 500 it runs from (500, low.y) to (500, high.y).
        view_draw_line(on_axis(sheet.low), on_axis(sheet.high));
    };
    // Declared after `axis` and `draw_axis`, which it depends on, so that it is gone before they
    // are.
    const Editor::Overlay overlay{editor, draw_axis};
    return for_each_click("Left button=Set axis, Right=Pull to axis", [&](Click at) {
        if (at.left()) {
            axis = at.*coordinate;
            // The axis line is drawn as part of the page, so a redraw both shows the new line and
            // clears the old one.
            view_redraw();
        } else if (CircuitSymbol* symbol = axis ? pick_symbol(schematic, at) : nullptr) {
            move_or_ring(schematic, *symbol, on_axis(symbol->position));
        }
    });
}

} // namespace

// Both align commands share one mode and differ only in the coordinate they pass: ALIGNX pulls
// parts to a common x, ALIGNY to a common y.
Command cir_symbol_commands(Editor& editor)
{
    return run_group({
        {Command::symbol_place, "SYMBOL:PLACE", [&] { return place_mode(editor); }},
        {Command::symbol_move, "SYMBOL:MOVE", [&] { return move_mode(editor.schematic); }},
        {Command::symbol_rotate, "SYMBOL:ROTATE",
         [&] { return turn_mode(editor, "Select datum of part to be rotated", rotate_symbol); }},
        {Command::symbol_flip, "SYMBOL:FLIP",
         [&] { return turn_mode(editor, "Select datum of part to be flipped", flip_symbol); }},
        {Command::symbol_delete, "SYMBOL:DELETE", [&] { return delete_mode(editor); }},
        {Command::symbol_find, "SYMBOL:FIND", [&] { return find_mode(editor); }},
        {Command::symbol_align_x, "SYMBOL:ALIGNX", [&] { return align_mode(editor, &Point::x); }},
        {Command::symbol_align_y, "SYMBOL:ALIGNY", [&] { return align_mode(editor, &Point::y); }},
    });
}

} // namespace tessel::circuit_editor
