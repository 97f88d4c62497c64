/*
 * Describes each toolbar as a list of button groups, in the order in which they are to appear. The
 * buttons refer to the same commands as the menus, so a button and a menu item for one action lead
 * to the same command. Buttons found on several toolbars are defined once at the top of the
 * function, and the switch then combines them with those of the chosen editor. Everything is built
 * anew on each call, with no state kept.
 */
#include "shell/tables/toolbar_table.h"

namespace tessel {

// The result depends on the id alone. The texts are separate from those in the command table, so
// renaming a menu item does not rename its button.
std::vector<ToolButtonGroup> toolbar_layout(ToolbarId id)
{
    using enum Command;
    // The shared buttons are single ones and need braces of their own wherever they form a group,
    // as in {grid_button}.
    const ToolButton new_button{create, "new", "New"};
    const ToolButton open_button{open, "open", "Open"};
    const ToolButton save_button{save, "save", "Save"};
    const ToolButton grid_button{grid_on_off, "grid", "Toggle Grid On/Off"};
    // Already a whole group, so it is used below without further braces, and the two zoom buttons
    // stay together.
    const ToolButtonGroup zoom_buttons{{zoom_in, "zoom_in", "Zoom In"}, {zoom_out, "zoom_out", "Zoom Out"}};

    // The second string does not identify a command: "add_point" is used for mroute_corner,
    // device_add_point, outline_add_point, profile_add_point and wire_add_point. To find what a
    // button does, go by its command.
    switch (id) {
    case ToolbarId::start:
        return {{new_button, open_button, save_button}};
    case ToolbarId::job:
        // Six groups with sixteen buttons, roughly in the order of the work: circuit, parts list,
        // board and placement, routing, then the finishing steps.
        return {{new_button, open_button, save_button},
                {{edit_circuit, "circuit", "Circuit Editor"},
                 {compile_circuit, "compile", "Compile circuit to p/w list"}},
                {{parts_and_wiring, "lists", "P/w list editor"}},
                {{define_profile, "profile", "Board profile editor"},
                 {place_parts, "placement", "Part placement"},
                 {digitise, "digitise", "Digitising"}},
                {{edit_artwork, "artwork", "Artwork editor"},
                 {run_two_layer_router, "two_layer_router", "2 layer auto-router"},
                 {run_ripup_router, "ripup_router", "6 layer auto-router"},
                 {run_specctra_router, "external_router", "Specctra auto-router"}},
                {{renumber_parts, "renumber", "Part renumbering"},
                 {check_artwork, "check", "Artwork checks"},
                 {silk_screen, "silk_screen", "Silk screen generation"}}};
    case ToolbarId::artwork_editor:
        // The last group gathers commands from three different popups, Hilight, Parts and Text, so
        // a toolbar group need not match a command group.
        return {{save_button},
                {grid_button},
                zoom_buttons,
                {{mroute_corner, "add_point", "Corner Add/Move"},
                 {mroute_layer_swap, "layer_swap", "Layer Swap"},
                 {mroute_convert, "manual_route", "Convert for Manual Routing"},
                 {mroute_delete_point, "delete_point", "Delete Corner"}},
                {{hilight_selected_nets, "highlight", "Hilight Selected Net"},
                 {art_part_move, "move_part", "Move Part"},
                 {art_text_move, "move_text", "Move Text"}}};
    case ToolbarId::device_editor:
        // No save button here, nor in the outline editor: the save row in the command table does
        // not name the library editor.
        return {
            {new_button, open_button},
            {grid_button},
            zoom_buttons,
            {{device_add_line, "add_line", "Add Line"},
             {device_add_arc, "add_arc", "Add Arc"},
             {device_add_circle, "add_circle", "Add Circle"}},
            {{device_add_point, "add_point", "Add Point"}, {device_move_point, "move_point", "Move Point"}},
            {{terminal_move, "move_terminal", "Move Terminal"},
             {device_text_move, "move_text", "Move Text"}}};
    case ToolbarId::outline_editor:
        // The largest of the editor toolbars, with fourteen buttons in seven groups; the delete
        // buttons form a group of their own at the end.
        return {
            {new_button, open_button},
            {grid_button},
            zoom_buttons,
            {{outline_pin_add, "add_pad", "Add Pad"}, {outline_pin_move, "move_pad", "Move Pad"}},
            {{outline_add_line, "add_line", "Add Line"},
             {outline_add_arc, "add_arc", "Add Arc"},
             {outline_add_circle, "add_circle", "Add Circle"}},
            {{outline_add_point, "add_point", "Add Point"}, {outline_move_point, "move_point", "Move Point"}},
            {{outline_delete_point, "delete_point", "Delete Point"},
             {outline_delete_line, "delete_line", "Delete Line"}}};
    case ToolbarId::profile_editor:
        // Has neither file nor save buttons and starts with the grid.
        return {{grid_button},
                zoom_buttons,
                {{profile_add_line, "add_line", "Add Line"},
                 {profile_add_arc, "add_arc", "Add Arc"},
                 {profile_add_circle, "add_circle", "Add Circle"}},
                {{profile_add_point, "add_point", "Add Point"},
                 {profile_move_point, "move_point", "Move Point"},
                 {profile_adjust_arc, "adjust_arc", "Adjust Arcs"}},
                {{profile_delete_point, "delete_point", "Delete Point"},
                 {profile_delete_line, "delete_line", "Delete Line"}}};
    case ToolbarId::placement:
        // The remove button stands alone, apart from the four that place and change parts.
        return {{grid_button},
                zoom_buttons,
                {{lay_show_power, "power_nets", "Toggle Power Nets On/Off"},
                 {lay_show_signals, "signal_nets", "Toggle Signal Nets On/Off"}},
                {{lay_place, "add_part", "Place part"},
                 {lay_move, "move_part", "Move Part"},
                 {lay_rotate, "rotate_part", "Rotate Part"},
                 {lay_flip, "flip_part", "Flip Part"}},
                {{lay_remove, "remove_part", "Remove Part"}}};
    case ToolbarId::schematic_editor:
        // Symbol commands come first, then wires. wire_delete uses the same "delete_line" string
        // as the line commands of other editors.
        return {{save_button},
                {grid_button},
                zoom_buttons,
                {{symbol_place, "add_symbol", "Add new part"},
                 {symbol_move, "move_symbol", "Move Part"},
                 {symbol_rotate, "rotate_symbol", "Rotate Part"}},
                {{wire_insert, "add_wire", "Add Wires"},
                 {wire_add_point, "add_point", "Add Connection Corner"},
                 {wire_move_point, "move_point", "Move Point"}},
                {{wire_delete_point, "delete_point", "Delete Connection Corner"},
                 {wire_delete, "delete_line", "Delete Connection"}}};
    case ToolbarId::ripup_router:
        // The smallest toolbar, three buttons: starting and stopping the router is left to the
        // menu.
        return {{grid_button}, zoom_buttons};
    case ToolbarId::two_layer_router:
        return {{save_button}, {grid_button}, zoom_buttons};
    }
    // Reached for an id that the switch does not name, and gives a toolbar without groups.
    return {};
}

} // namespace tessel
