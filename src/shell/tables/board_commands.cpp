// The commands of the editors and routers that work on the board.
#include "shell/tables/command_rows.h"

namespace tessel::command_rows {
namespace {

// The order of the rows matters: commands_of_group returns the commands of a group as they are
// written here. A row made with tool() sets marked_when_last, one made with item() does not, and
// that is the only difference between the two.
void add_artwork_commands(Table& table)
{
    using enum Command;
    // The group is written into each row as it is added, so the rows themselves need not name it.
    // A command added to this list belongs to group_mroute without further work.
    table.add(group_mroute,
              {
                  tool(mroute_corner, "&Corner", "Move or add corners on tracks"),
                  tool(mroute_layer_swap, "&Layer Swap",
                       "Swap track segments between primary and secondary layers"),
                  tool(mroute_delete_point, "&Delete Point", "Delete corners from tracks"),
                  tool(mroute_arc, "&Arc", "Adjust the curvature of track sections"),
                  tool(mroute_fix_45, "&Fix 45 Degrees", "Correct a corner so it has a 45 degree bend"),
                  tool(mroute_neck, "&Neck", "Reduce the width of tracks at selected points"),
                  tool(mroute_convert, "Convert to &Manroute",
                       "Convert an autorouter unrouted trace for manual routing"),
              });
    // Goto is an item, so unlike Move and Rotate it is not left checked once it has run.
    table.add(group_art_parts, {
                                   tool(art_part_move, "&Move", "Reposition a part"),
                                   tool(art_part_rotate, "&Rotate", "Rotate a part"),
                                   item(art_part_goto, "&Goto", "Find a part"),
                               });
    table.add(group_enter,
              {
                  tool(enter_pads, "Add &Pads", "Add extra pads to the artwork"),
                  tool(enter_tracks, "Add &Tracks", "Add extra tracls to the artwork"),
                  tool(enter_arc_tracks, "Add &Arc Tracks", "Add curved tracks to the artwork"),
                  tool(enter_vias, "Add &Vias", "Add extra via hole sized pads to layer zero"),
                  tool(enter_signal, "Add &Signal", "Add extra tracks at the default signal width"),
              });
    // In a Qt menu text the letter after & is the access key, and one keystroke can choose an
    // entry only if no neighbour has the same letter. Delete Track holds D here, so Delete Point
    // takes E and Delete Pad takes L. Check the whole list before giving a new row its letter.
    table.add(
        group_amend,
        {
            tool(amend_add_point, "Add &Point", "Add corners to tracks"),
            tool(amend_move_point, "&Move Point", "Move corners on tracks"),
            tool(amend_delete_point, "D&elete Point", "Delete corners from tracks"),
            tool(amend_extend_track, "Extend &Track", "Add extra segments to the end of a track"),
            tool(amend_adjust_arc, "&Adjust Arc", "Adjust the curvature of track sections"),
            tool(amend_delete_pad, "De&lete Pad", "Remove pads from the artwork"),
            tool(amend_delete_track, "&Delete Track", "Remove tracks from the artwork"),
            tool(amend_show_size, "&Show Size", "Identify the size of pad and track features"),
            tool(amend_reset_pad_size, "&Reset Pad Size", "Change the size code of existing pads"),
            tool(amend_reset_track_size, "Reset Tra&ck Size", "Change the size code of existing tracks"),
        });
    // The doubled && in a menu text stands for one visible ampersand; a single one would be taken
    // as the mark of an access key.
    table.add(group_art_text,
              {
                  tool(art_text_add, "&Add", "Add a text string to an artwork layer"),
                  tool(art_text_move, "&Move", "Move an artwork text string"),
                  tool(art_text_mirror, "M&irror", "Mirror a text string about its horizontal axis"),
                  tool(art_text_delete, "&Delete", "Remove text strings from layers"),
                  tool(art_text_change_size, "&Change Width && Height",
                       "Change the width or height of artwork text string"),
                  tool(art_text_get_label, "&Get Label", "Insert part label text strings for selected parts"),
              });
    // Clear All is the one row here without the mark. Once it is the last command, no entry of
    // this group shows as checked, not even the highlighting tool used just before it.
    table.add(
        group_hilight,
        {
            tool(hilight_selected_nets, "&Selected Nets", "Highlight a copper features for selected nets"),
            tool(hilight_by_part_code, "By Part &Code",
                 "Highlight all copper features for nets attached to selected parts"),
            tool(hilight_by_signal_name, "By Signal &Name",
                 "Highlight all copper features associated with signal names"),
            item(hilight_clear_all, "Clear &All", "Remove all highlighting"),
            tool(hilight_select_colour, "S&elect Colour", "Choose the colour used for highlighting"),
        });
}

// The first two lists are groups that commands_of_group can return. The rows of the third keep the
// default group of CommandInfo.
void add_placement_commands(Table& table)
{
    using enum Command;
    table.add(group_lay_parts,
              {
                  tool(lay_place, "&Place", "Add parts from parts list to layout"),
                  tool(lay_move, "&Move", "Move parts on layout"),
                  tool(lay_key_move, "&Key Move", "Move parts to specific X-Y co-ordinates "),
                  tool(lay_rotate, "&Rotate", "Rotate parts 90 degrees clock wise"),
                  tool(lay_flip, "&Flip", "Flip parts to reverse side of board"),
                  tool(lay_align_x, "Align &X", "Align the datum point of parts about an X-axis"),
                  tool(lay_align_y, "Align &Y", "Align the datum point of parts about an Y-axis"),
                  tool(lay_highlight, "&Highlight", "Indicate connections attached to selected part"),
                  tool(lay_remove, "R&emove", "Remove part ready for subsequent re-placement"),
              });
    // Whether a row is a tool does not follow from how many parts it touches: Fix All Parts and
    // Unfix All Parts are tools like the selective rows, and just Find and Show Fixed are items.
    table.add(
        group_lay_fix,
        {
            item(lay_find, "Fi&nd", "Find specific part"),
            tool(lay_fix_selected, "Fix &Selected",
                 "Fix selected parts to avoid accidental movement, deletion"),
            tool(lay_fix_by_part_code, "Fix by Part &Code",
                 "Fix parts by part code, to avoid accidental movement, deletion"),
            tool(lay_fix_all, "Fix &All Parts", "Fix all parts, to avoid accidental movement, deletion"),
            tool(lay_unfix_selected, "&Unfix Selected",
                 "Unfix selected parts to allow movement, deletion, etc."),
            tool(lay_unfix_by_part_code, "Unfix &By Partcode",
                 "Unfix selected parts to allow movement, deletion, etc."),
            tool(lay_unfix_all, "Unfix All &Parts", "Unfix all parts to allow movement, deletion, etc."),
            item(lay_show_fixed, "Show &Fixed", "Highlight fixed parts"),
            tool(lay_pin_swap, "&Pin Swap", "Swap pins to assist routing"),
            tool(lay_gate_swap, "&Gate Swap", "Swap gates to assist routing"),
        });
    // Added without a group, so asking for group_lay_parts or group_lay_fix does not return these
    // rows. The two toggles are items because the mark of a tool tells which command came last,
    // not whether the connections are being shown.
    table.add({
        item(lay_show_power, "Show &Power", "Toggles power connections on/off"),
        item(lay_show_signals, "Show &Signals", "Toggles signal connections on/off"),
        item(lay_power_reconnect, "Power &Reconnect", "Reconnects power connections to shortest paths"),
    });
}

// Runs parallel to the first eight rows of group_non_electrical in the circuit table, but with
// commands of its own. One command could not serve both: command_info returns the first row it
// finds, so the text, help and group of the second row would never be seen through it.
void add_profile_commands(Table& table)
{
    using enum Command;
    // The doubled backslash in a help text is a single character in the string, so the user reads
    // line\arc.
    table.add(
        group_profile,
        {
            tool(profile_add_line, "Add &Line", "Add a line"),
            tool(profile_add_circle, "Add &Circle", "Add a circle"),
            tool(profile_add_arc, "Add &Arc", "Add an arc, series of arcs\\straight lines"),
            tool(profile_add_point, "Add &Point", "Add a corner to a line"),
            tool(profile_move_point, "&Move Point", "Move a corner in a line, move or modify circles"),
            tool(profile_adjust_arc, "Adj&ust Arc", "Modify a line\\arc to include\\exclude lines or arcs"),
            tool(profile_delete_line, "&Delete Line", "Deletes a line"),
            tool(profile_delete_point, "D&elete Point", "Delete a corner from a line"),
        });
}

void add_router_commands(Table& table)
{
    using enum Command;
    // Only Selected Nets is a tool. By Part Code and By Signal Name are items here although the
    // rows with the same texts in group_hilight are tools, so a row copied from one list to the
    // other needs its kind checked.
    table.add(group_route_fix, {
                                   tool(route_fix_selected_nets, "&Selected Nets",
                                        "Prevent/Allow selected nets to be moved by autorouting"),
                                   item(route_fix_by_part_code, "By Part &Code",
                                        "Prevent/Allow nets on parts to be moved by autorouting"),
                                   item(route_fix_by_signal_name, "By Signal &Name",
                                        "Prevent/Allow named nets to be moved by autorouting"),
                                   item(route_fix_everything, "&Everything",
                                        "Prevent/Allow all nets to be moved by autorouting"),
                               });
    // These rows have to stay in a list without a group. posts_only files Start Routing under
    // group_start_routing, and the add that takes a group would write its own over that, leaving
    // just the delivery as posts_only set it.
    table.add({
        item(route_fix_mode, "&Fix Mode", "Select Fix mode of operation").at_once(),
        item(route_unfix_mode, "Unfix &Mode", "Select Unfix mode of operation").at_once(),
        item(route_pass_power, "&Power", "Toggle Power routing strategy On/Off").at_once(),
        item(route_pass_memory, "&Memory", "Toggle Memory routing strategy On/Off").at_once(),
        item(route_pass_orthog1, "Orthog&1", "Toggle Orthog1 routing strategy On/Off").at_once(),
        item(route_pass_orthog2, "Orthog&2", "Toggle Orthog2 routing strategy On/Off").at_once(),
        item(route_setup, "&Setup", "Configure routing strategies").at_once(),
        item(route_start, "Start &Routing",
             "Autoroute the board or selected are using the enabled strategies")
            .posts_only(group_start_routing),
    });
    // The boundary rows and Delete Fill are tools, while Fill Datum and Start Filling are items.
    // Starting a fill therefore takes the check away from the boundary tool used before it.
    table.add(
        group_copper_fill,
        {
            tool(fill_add_line, "Add &Line", "Add a line defining a copper fill boundary"),
            tool(fill_delete_line, "&Delete Line", "Delete a fill boundary line"),
            tool(fill_add_point, "Add &Point", "Add corners to fill boundary lines"),
            tool(fill_move_point, "&Move Point", "Move corners on fill boundary lines"),
            tool(fill_delete_point, "D&elete Point", "Delete corners from fill boundary lines"),
            item(fill_datum, "&Fill Datum", "Choose the datum point/connected net for filling operation"),
            tool(fill_delete, "Dele&te Fill", "Remove selected copper fill areas"),
            item(fill_start, "St&art Filling", "Begin the filling process for selected area"),
        });
    // Kept apart from the list above so that commands_of_group(group_copper_fill) does not return
    // it along with the filling commands.
    table.add({
        item(fill_setup, "&Setup", "Configure copper filling parameters").at_once(),
    });
    // The router state divides these rows: during a run Stop Routing is available and the other
    // three are not, and when the router is idle it is the reverse. The chained calls combine
    // freely because when() and the delivery calls set different fields; at_once and posts_only
    // both set the delivery, so of those two the later would win. ripup_start shares
    // group_start_routing with route_start, which comes first in that group as its row is added
    // earlier.
    table.add({
        item(ripup_setup, "&Setup Router").when(RouterState::idle),
        item(ripup_setup_layers, "Setup Routing &Layers").when(RouterState::idle),
        item(ripup_start, "Start &Routing").when(RouterState::idle).posts_only(group_start_routing),
        item(ripup_stop, "Sto&p Routing").when(RouterState::busy).at_once(),
    });
}

} // namespace

// all_rows calls this after add_common_commands, so if both listed the same command, command_info
// would answer with the common row.
void add_board_commands(Table& table)
{
    add_artwork_commands(table);
    add_placement_commands(table);
    add_profile_commands(table);
    add_router_commands(table);
}

} // namespace tessel::command_rows
