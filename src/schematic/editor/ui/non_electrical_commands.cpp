// The Non Electrical menu: frames, notes and other drawing that connects nothing.
#include "editing/ui/shape_modes.h"
#include "schematic/editor/ui/command_groups.h"
#include "shell/command_queue.h"

namespace tessel::circuit_editor {

namespace {

/// Kept from one visit to the next.
int text_height = 80;

// An accepted height is kept and leads straight on to inserting text, by returning that command.
// Cancelling keeps the old height and returns none.
Command text_height_mode()
{
    const auto height = ask_text_height();
    text_height = height.value_or(text_height);
    rb_show_text_size(text_height);
    return height ? Command::nonelec_insert_text : Command::none;
}

Command insert_text_mode(const EntryTarget& target)
{
    // This mode can follow text_height_mode without being picked from the menu, so it records
    // itself as the last command.
    mod_set_last_command(Command::nonelec_insert_text);
    return rb_enter_text(target, text_height);
}

} // namespace

Command cir_non_electrical_commands(Editor& editor)
{
    // The shape and text modes work on this block and know nothing of the schematic; the page's
    // graphics are there while with_graphics_in_block runs.
    const EntryTarget target = entry_into(graphics_block);
    const ShapeEditing shapes{.target = target,
                              .delete_prompt = "Click an non-electrical feature to be deleted"};
    const ShapeModeNames names{
        .add_line = {Command::nonelec_add_line, "NONELEC:ADDLINE"},
        .add_circle = {Command::nonelec_add_circle, "NONELEC:ADDCIRC"},
        .add_arc = {Command::nonelec_add_arc, "NONELEC:ADDARC"},
        .delete_feature = {Command::nonelec_delete_feature, "NONELEC:DELETE"},
        .add_point = {Command::nonelec_add_point, "NONELEC:ADDPNT"},
        .delete_point = {Command::nonelec_delete_point, "NONELEC:DELPNT"},
        .move_point = {Command::nonelec_move_point, "NONELEC:MOVPNT"},
        .adjust_arc = {Command::nonelec_adjust_arc, "NONELEC:ARCADJ"},
    };
    // The entries hold target by reference, which is sound because run_group finishes before this
    // function returns.
    const ModeTable text_modes{
        {Command::nonelec_text_height, "NONELEC:TXTHGT", text_height_mode},
        {Command::nonelec_insert_text, "NONELEC:ADDTXT", [&] { return insert_text_mode(target); }},
        {Command::nonelec_rotate_text, "NONELEC:ROTTXT", [&] { return rotate_text_mode(target); }},
        {Command::nonelec_move_text, "NONELEC:MOVTXT",
         [&] { return move_text_mode(target, "Click at new text position"); }},
    };
    // Shapes and text go into one table, so that a single run_group serves the whole menu.
    ModeTable modes = shape_modes(shapes, names);
    modes.insert(modes.end(), text_modes.begin(), text_modes.end());

    rb_show_text_size(text_height);
    // The group must run inside this call: it fills the block beforehand and afterwards stores the
    // edited graphics in the schematic.
    return editor.with_graphics_in_block([&] { return run_group(modes); });
}

} // namespace tessel::circuit_editor
