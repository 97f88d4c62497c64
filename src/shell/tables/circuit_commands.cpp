// The commands of the schematic editor.
#include "shell/tables/command_rows.h"

namespace tessel::command_rows {

// No row here sets modes or a router state, and only Setup Editor at the end sets a delivery. The
// others keep the defaults of CommandInfo for all three.
void add_circuit_commands(Table& table)
{
    using enum Command;
    // All tray rows are items, so work on the tray leaves none of them checked. That holds for
    // On/Off as well: the row does not record whether the tray is showing. It passes no help,
    // which leaves the help text empty.
    table.add(
        group_tray,
        {
            item(tray_on_off, "&On/Off"),
            item(tray_add_from_job, "Add from &Job Library", "Add a symbol to the tray from the job library"),
            item(tray_add_from_volume, "Add from Library &Volume",
                 "Add a symbol to the tray from a master library volume"),
            item(tray_add_from_all_volumes, "&Add from All Volumes",
                 "Add a symbol to the tray from any master library volume"),
            item(tray_add_macros, "Add &Macros", "Add a previously defined macro to the tray"),
            item(tray_delete_entry, "&Delete Entry", "Remove the currently selected tray entry"),
            item(tray_delete_all, "Delete all &Entries", "Removes all symbols from the tray"),
            item(tray_sort, "&Sort Entries", "Sort the symbols in the tray into a numeric-alpha listing"),
        });
    table.add(group_symbol,
              {
                  tool(symbol_place, "&Place", "Transfer symbols from the tray to the sheet"),
                  tool(symbol_move, "&Move", "Move an already placed symbol "),
                  tool(symbol_rotate, "&Rotate", "Rotate an already placed symbol"),
                  tool(symbol_flip, "&Flip", "Flip an already placed symbol"),
                  tool(symbol_delete, "&Delete", "Delete a symbol from the sheet"),
                  tool(symbol_align_x, "Align &X", "Align the datum point of symbols about an X-axis"),
                  tool(symbol_align_y, "Align &Y", "Align the datum point of symbols about an Y-axis"),
                  item(symbol_find, "F&ind", "Find the requested part"),
              });
    // The group argument decides where a command belongs, not its name: symbol_set_value is
    // returned for group_allocate and not for group_symbol. The rows that work on selected symbols
    // are tools, and the two that work on everything are items.
    table.add(
        group_allocate,
        {
            tool(symbol_set_value, "&Set Value", "Assign the value from the toolbar to the selected part"),
            tool(allocate_by_key, "&Key Allocate Selected", "Assign a specific part reference to a symbol"),
            tool(allocate_selected, "Auto Allocate &Selected",
                 "Assign the next available part reference to a selected symbol"),
            item(allocate_everything, "&Auto Allocate Everything",
                 "Assign part references to all unallocated symbols in the circuit"),
            tool(deallocate_selected, "&Deallocate Selected",
                 "Remove the part reference from a selected symbol"),
            item(deallocate_everything, "Deallocate &Everything",
                 "Remove the part references from all parts in the circuit"),
        });
    // Delete Connection has the access key D, so Delete Point takes E, as it does in the amend and
    // profile lists.
    table.add(group_wires, {
                               tool(wire_insert, "&Insert Connection", "Add a connection"),
                               tool(wire_add_point, "Add &Point", "Add a corner to a connection segment "),
                               tool(wire_move_point, "&Move Point", "Move existing corner in a connection"),
                               tool(wire_delete, "&Delete Connection", "Remove a connection"),
                               tool(wire_delete_point, "D&elete Point", "Delete a corner in a connection"),
                               tool(wire_toggle_bus, "&Toggle Signal/Bus Width",
                                    "Toggle the selected connection between a signal and a bus"),
                           });
    // The row carries no signal name. As its help says, Add takes the name from the toolbar, so
    // one command serves for any name.
    table.add(group_signames,
              {
                  tool(signame_add, "&Add", "Add signal name defined in toolbar to selected connection"),
                  tool(signame_move, "&Move", "Move an existing signal name"),
                  tool(signame_delete, "&Delete", "Delete a signal name"),
              });
    // Lines and texts share one group, and commands_of_group returns the drawing rows first.
    // Delete Feature removes text strings as well as lines, which is why the text rows at the end
    // include no delete of their own. In the profile list the row in its place is Delete Line.
    table.add(
        group_non_electrical,
        {
            tool(nonelec_add_line, "Add &Line", "Add a line"),
            tool(nonelec_add_circle, "Add &Circle", "Add a circle"),
            tool(nonelec_add_arc, "Add &Arc", "Add an arc, series of arcs\\straight lines"),
            tool(nonelec_add_point, "Add &Point", "Add a corner to a line"),
            tool(nonelec_move_point, "&Move Point", "Move a corner in a line, move or modify circles"),
            tool(nonelec_adjust_arc, "Ad&just Arc", "Modify a line\\brc to include\\exclude lines or arcs"),
            tool(nonelec_delete_feature, "&Delete Feature", "Delete a non-electrical line or text string"),
            tool(nonelec_delete_point, "D&elete Point", "Delete a corner from a line"),
            tool(nonelec_text_height, "Text &Height", "Define the height of text to be added"),
            tool(nonelec_insert_text, "Insert &Text", "Add text string"),
            tool(nonelec_move_text, "M&ove Text", "Move a text string"),
            tool(nonelec_rotate_text, "&Rotate Text", "Rotate a text string"),
        });
    // Added without a group for the same reason as Start Routing in the board table: posts_only
    // has already set group_circuit_setup, and a group passed to add would replace it. The single
    // & in the help stands between spaces as plain text, not as the mark of an access key.
    table.add({
        item(circuit_setup, "&Setup Editor", "Controls colours, line sizes & settings within editor")
            .posts_only(group_circuit_setup),
    });
}

} // namespace tessel::command_rows
