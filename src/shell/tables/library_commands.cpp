// The commands of the outline editor and the device symbol editor.
#include "shell/tables/command_rows.h"

namespace tessel::command_rows {
namespace {

// Fills three groups, and outline_editor_popups turns each into one popup through group_items. A
// row added here thus reaches the menu without a change to menu_table.cpp, so keep the rows in the
// order in which the menu should show them.
void add_outline_editor_commands(Table& table)
{
    using enum Command;
    // The nine mnemonics are all different: L, C, A, P, M, U, D, E and W. Delete Point uses its
    // second letter because Delete Line already has the D, and a new row needs a letter that is
    // still free.
    table.add(
        group_outline,
        {
            tool(outline_add_line, "Add &Line", "Add a line"),
            tool(outline_add_circle, "Add &Circle", "Add a circle"),
            tool(outline_add_arc, "Add &Arc", "Add an arc, series of arc/straight lines"),
            tool(outline_add_point, "Add &Point", "Add a corner to a line"),
            tool(outline_move_point, "&Move Point", "Move a corner in a line, move or modify circles"),
            tool(outline_adjust_arc, "Adj&ust Arc", "Modify a line\\brc to include\\exclude lines or arcs"),
            tool(outline_delete_line, "&Delete Line", "Delete selected lines"),
            tool(outline_delete_point, "D&elete Point", "Delete selected corners from lines"),
            tool(outline_change_width, "Change &Width", "Change the width code of existing outline features"),
        });
    // The size command changes width or height, and its menu text doubles the ampersand so that
    // one is displayed.
    table.add(group_outline_text,
              {
                  tool(outline_text_add, "&Add", "Add a text string to the outline"),
                  tool(outline_text_rotate, "&Rotate", "Rotate outline text strings in 90 degree steps"),
                  tool(outline_text_move, "&Move", "Move outline text strings"),
                  tool(outline_text_delete, "&Delete", "Remove outline text strings"),
                  tool(outline_text_change_size, "&Change Width && Height",
                       "Change the width or height of outline text strings"),
              });
    // The add and move commands are also toolbar buttons, where they are labelled as pads and not
    // as pins.
    table.add(group_outline_pins, {
                                      tool(outline_pin_add, "&Add", "Add component pins to the outline"),
                                      tool(outline_pin_move, "&Move", "Reposition component pins"),
                                      tool(outline_pin_change_style, "&Change Style/Size",
                                           "Change the style or size code for component pins"),
                                      tool(outline_pin_delete, "&Delete", "Remove component pins"),
                                  });
}

// Works like the outline editor's function, with four groups that device_editor_popups expands
// into popups.
void add_device_editor_commands(Table& table)
{
    using enum Command;
    // Mostly the same texts as in the outline editor, yet the commands are separate, because a
    // command has a single group: device_add_line is queued behind group_device_outline,
    // outline_add_line behind group_outline. There is no counterpart here to the outline editor's
    // width command.
    table.add(
        group_device_outline,
        {
            tool(device_add_line, "Add &Line", "Add a line"),
            tool(device_add_circle, "Add &Circle", "Add a circle"),
            tool(device_add_arc, "Add &Arc", "Add an arc, series of arc/straight lines"),
            tool(device_add_point, "Add &Point", "Add a corner to a line"),
            tool(device_move_point, "&Move Point", "Move a corner in a line, move or modify circles"),
            tool(device_adjust_arc, "Adj&ust Arc", "Modify a line\\arc to include\\exclude lines or arcs"),
            tool(device_delete_line, "&Delete Line", "Delete selected lines"),
            tool(device_delete_point, "D&elete Point", "Delete selected corners from lines"),
        });
    // These rows have a group but name no modes of their own, as do the other lists in this file.
    table.add(group_terminals,
              {
                  tool(terminal_place, "&Place", "Place terminal pins on circuit symbol"),
                  tool(terminal_move, "&Move", "Move terminal pins on circuit symbols"),
                  tool(terminal_delete, "&Delete", "Remove terminal pins from circuit symbol"),
              });
    // Two rows place the part's labels, others deal with pin names and numbers, and the free text
    // commands handle extra labels. With ten rows the mnemonics are nearly used up, which is why
    // some fall on a later word, such as the T of "Insert Free &Text".
    table.add(
        group_device_text,
        {
            tool(device_text_place_ident, "Place &Ident", "Selects position for the part identity label"),
            tool(device_text_place_value, "Place &Value", "Selects position for the part value label"),
            tool(device_text_set_pin_name, "&Set Pin Name",
                 "Entry and initial positioning of the pin name label"),
            tool(device_text_place_pin_number, "&Place Pin Number", "Position the pin number label"),
            tool(device_text_move, "&Move", "Move part label text"),
            tool(device_text_delete, "&Delete", "Delete part label text"),
            tool(device_text_change_height, "&Change Height", "Change the height of part label text"),
            tool(device_text_insert_free, "Insert Free &Text", "Add extra text labels to a part"),
            tool(device_text_rotate_free, "Rotate &Free Text",
                 "Rotate part extra text labels in 90 degree steps"),
            tool(device_text_rotate_symbol, "&Rotate Symbol",
                 "Rotate symbol so text may be positioned in the other orientations"),
        });
    // The swap group number is part of the command itself, since a row has no field for an
    // argument. A fourth swap group would need a command of its own as well as a row.
    table.add(group_pin_assignment,
              {
                  tool(pin_set_number, "&Set Pin Number", "Assign pin numbers to symbol pins"),
                  tool(pin_deassign, "&Deassign a Pin", "Remove pin number assignments from symbol pins"),
                  tool(pin_set_noswap, "Set &Pin Noswap", "Mark selected pins as non-swappable"),
                  tool(pin_swap_group_1, "Swap Group &1", "Mark selected pins as members of swap group 1"),
                  tool(pin_swap_group_2, "Swap Group &2", "Mark selected pins as members of swap group 2"),
                  tool(pin_swap_group_3, "Swap Group &3", "Mark selected pins as members of swap group 3"),
              });
}

} // namespace

// Reaches the two local functions above.
void add_library_commands(Table& table)
{
    // The two editors share no group, so swapping these calls would not change the order within
    // any popup.
    add_outline_editor_commands(table);
    add_device_editor_commands(table);
}

} // namespace tessel::command_rows
