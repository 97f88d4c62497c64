// The commands of the popups that every menu bar shares, and those of the start and job menus.
#include "shell/tables/command_rows.h"

namespace tessel::command_rows {
namespace {

using namespace mode_bit;

// Supplies the texts, help and enabling modes that file_popup draws on. A row does not place its
// command in a menu, so a new File command needs an entry in file_popup as well. In menu texts a
// single ampersand marks the mnemonic, so one that must be shown is doubled, as in "&Parts &&
// Wiring List"; the help texts write it once.
void add_file_commands(Table& table)
{
    using enum Command;
    // Menu texts may repeat: library_copy and library_delete are both "&Device", told apart by the
    // Copy and Delete popups they sit in, so look rows up by command and not by text. The modes
    // are joined with |, so save is for the job menu, the artwork editor, the two layer router and
    // the schematic editor. A command marked at_once() is never queued and depends on a hook to
    // carry it out.
    table.add({
        item(open, "&Open Job", "Open an existing job or library device")
            .in(start_menu | library_editor | library_manager),
        item(create, "&New Job", "Create a new job or library device")
            .in(start_menu | library_editor | library_manager),
        item(close, "&Close Job", "Close the active job,editor or library device")
            .in(job_menu | graphic_editor | job_module),
        item(save, "&Save", "Save the current design or library part")
            .in(job_menu | artwork_editor | two_layer_router | schematic_editor)
            .at_once(),
        item(save_as, "Save &As", "Save the active document with a new name")
            .in(job_menu | artwork_editor | two_layer_router | schematic_editor)
            .at_once(),
        item(library_copy, "&Device", "Make a copy of a library device or outline with a new name")
            .in(library_manager),
        item(library_copy_to_master, "Device &To Master Library",
             "Copy a library device or outline into a master library")
            .in(library_manager),
        item(library_copy_from_master, "Devices &From Master Library",
             "Fetch an outline or device from a master library")
            .in(library_manager),
        item(library_delete, "&Device", "Delete a device or outline from a library").in(library_manager),
        item(library_delete_unused, "All &Unused Outlines").in(library_manager),
        item(delete_schematic, "&Circuit Schematic", "Deletes circuit schematic").in(job_menu),
        item(delete_parts_and_wiring, "&Parts && Wiring List",
             "Deletes parts & wiring list and part placement information")
            .in(job_menu),
        item(delete_artwork, "&Artwork", "Deletes everything from the artwork (leaves part placement)")
            .in(job_menu),
        item(delete_error_flags, "&Error Flags", "Deletes all error flags from the artwork").in(job_menu),
        item(delete_router_data, "&Router Data",
             "Deletes all connections ready for auto-routing (not tracks)")
            .in(job_menu),
        item(delete_circuit_macro, "Circuit &Macro File", "Delete a circuit schematic macro file")
            .in(start_menu | job_menu),
        item(import_futurenet, "Import &Futurenet Parts/Wiring List",
             "Imports a Futurenet pinlist file to p\\w list editors")
            .in(job_menu),
        item(import_gerber, "&Gerber Import", "Imports gerber data to artwork editor").in(job_menu),
        item(dxf_transfer, "&Autocad DXF Transfer",
             "Transfers DXF data to profile editor or artwork data to DXF file")
            .in(job_menu),
        item(extract_spice, "Extract &Spice Definition", "Extracts a Spice format netlist from the schematic")
            .in(job_menu),
        item(photoplot, "&Gerber Photoplot", "Outputs artwork data in a Gerber photoplotter format")
            .in(job_menu),
        item(drill_data, "&Drill Data Production",
             "Outputs drill & routing data in a Sieb & Meyer or Excellon format")
            .in(job_menu),
        item(pen_plot, "&Pen Plotting", "Outputs circuit & artwork data to pen plotters (HP & Houston)")
            .in(job_menu),
        item(reconstruct_netcodes, "&Reconstruct Netcodes").in(job_menu),
        item(print, "&Print...\tCtrl+P", "Print the active document")
            .in(artwork_editor | schematic_editor)
            .at_once(),
        item(print_setup, "P&rint Setup...", "Change the printer and printing options").at_once(),
        item(system_setup, "Sys&tem Setup").in(start_menu).at_once(),
        item(exit, "E&xit", "Exit from Tessel2").in(start_menu),
    });
}

// Holds two sets of settings commands, one for the open job and one for the master defaults.
// edit_popup shows both in every menu bar, with the defaults under System Defaults, and the modes
// decide which set can be chosen: job_menu for the job's own, start_menu for the defaults.
void add_edit_commands(Table& table)
{
    using enum Command;
    // "Part Prefix &Codes" and "&Sizes Table" each appear twice on purpose. part_prefixes and
    // default_part_prefixes are separate commands with the same wording, and their modes do not
    // overlap, so keep the pairs in step when a text changes. The two unit commands name no mode
    // because they are not tied to one editor.
    table.add({
        item(part_prefixes, "Part Prefix &Codes", "Controls part prefix codes in the job")
            .in(job_menu)
            .at_once(),
        item(sizes_table, "&Sizes Table", "Controls pad & track sizes in the job").in(job_menu),
        item(power_names, "Define Power &Names", "Defines which connections should be treated as power rails")
            .in(job_menu),
        item(plane_assignments, "&Plane Assignments", "Controls the usage of artwork layers").in(job_menu),
        item(default_part_prefixes, "Part Prefix &Codes", "Master default part prefix table")
            .in(start_menu)
            .at_once(),
        item(default_sizes_table, "&Sizes Table", "Master pad & track sizes table").in(start_menu),
        item(default_autorouter_costs, "&2 Layer Autorouter costs",
             "Master default settings for 2 layer auto-router")
            .in(start_menu),
        item(default_copper_fill, "Copper &Fill Parameters",
             "Master default settings for maximum copper areas")
            .in(start_menu),
        item(default_ripup_costs, "&Rip / Retry Autorouter costs",
             "Master default settings for rip/retry auto-router")
            .in(start_menu),
        item(units_inch, "&Inch Units", "Sets dimension entry units to Inches").at_once(),
        item(units_metric, "&Metric Units", "Sets dimension entry units to Millimetres").at_once(),
        item(properties, "Pr&operties", "Edit properties associated with editor or item")
            .in(library_editor | placement),
        item(set_datum, "S&et Datum", "Change the symbol datum position").in(library_editor),
    });
}

// Covers the View popup and also the grid and window commands. It takes several add() calls
// because a group code is given once, in front of a whole list: the View rows and grid_on_off have
// none, while the last two lists go behind group_grid and group_window.
void add_view_commands(Table& table)
{
    using enum Command;
    // The modes differ from row to row because view_popup puts the same items in every menu bar
    // and leaves it to these masks to disable what does not apply. In the placement editor, for
    // example, drillholes and part_pads can be chosen but part_labels cannot. The set_colours text
    // here is replaced by "L&ayer Properties" in the artwork editor and both router menus, so a
    // change to it does not show there.
    table.add({
        tool(pan, "Pa&n", "Repositions cursor position to the centre of the display").in(graphic_editor),
        tool(zoom_in, "Zoom &In", "Increases magnification of display, about cursor position")
            .in(graphic_editor),
        tool(zoom_out, "Zoom &Out", "Decreases magnification of display, about cursor position")
            .in(graphic_editor),
        item(zoom_full, "&Full", "Restores original magnification level to the display").in(graphic_editor),
        item(set_colours, "Set &Colours",
             "Controls colours of items / in artwork, gives information on layers")
            .in(artwork_editor | two_layer_router | placement | ripup_router),
        item(lines_at_width, "Lines at &Width", "Toggle between lines shown at true size/shown thin")
            .in(outline_editor | artwork_editor | two_layer_router | ripup_router)
            .at_once(),
        item(part_labels, "Part &Labels", "Toggle part identity label display on/off")
            .in(artwork_editor | ripup_router)
            .at_once(),
        item(part_pads, "&Part Pads", "Displays positions of any part pads ")
            .in(profile_editor | placement)
            .at_once(),
        item(drillholes, "&Drillholes", "Controls whether the holes within pads are displayed")
            .in(outline_editor | artwork_editor | two_layer_router | placement | ripup_router)
            .at_once(),
        item(xy_readout, "&XY Readout", "Displays a dynamic X-Y readout in toolbar")
            .in(profile_editor | artwork_editor | two_layer_router | library_editor | placement |
                ripup_router)
            .at_once(),
        item(toolbar, "&Toolbar", "Shows or hides the Tessel2 toolbar").at_once(),
        item(status_bar, "&Status Bar", "Shows or hides the Tessel2 statusbar").at_once(),
    });
    // Kept out of the group_grid list below, so it is queued without a group code and
    // commands_of_group(group_grid) does not return it. It also has no router condition, unlike
    // the other grid commands, which leaves the grid free to be switched on and off while the
    // rip-up router is busy.
    table.add({
        item(grid_on_off, "&On/Off", "Switches grid visibility on and off.").in(graphic_editor),
    });
    // Every row here asks for an idle router, so none of these settings can be changed during a
    // rip-up run; the condition belongs to the row, and a new grid command has to repeat it.
    // Unless a hook takes it first, choosing "1 mm" queues group_grid and then grid_metric_fixed.
    // The tab in a text moves what follows into the column where Print shows its Ctrl+P.
    table.add(
        group_grid,
        {
            item(grid_inch_auto, "&Inch\t(autopitch)", "Defines an Imperial grid that varies with zoom level")
                .when(RouterState::idle),
            item(grid_metric_auto, "&Metric\t(autopitch)",
                 "Defines a Metric grid that varies with zoom level")
                .when(RouterState::idle),
            item(grid_inch_fixed, "&0.1 \"\t(fixed)", "Defines a 0.1\" grid at all zoom levels")
                .when(RouterState::idle),
            item(grid_metric_fixed, "&1 mm\t(fixed)", "Defines a 1mm grid at all zoom levels")
                .when(RouterState::idle),
            item(grid_user_defined, "&User Defined",
                 "Allow user-specified grid to be defined, irrespective of zoom level")
                .when(RouterState::idle),
            item(grid_snap, "&Snap to Grid",
                 "Control whether items snap to grid/half-grid points when released")
                .when(RouterState::idle),
            item(grid_auto_45, "&Auto Snap to 45",
                 "Switch, to maintain 45 degree angles when points are moved")
                .when(RouterState::idle),
            item(grid_set_origin, "S&et Origin",
                 "Allows the grid origin to be re-positioned (snaps to points)")
                .when(RouterState::idle),
            item(grid_measure, "Measure &Distances", "Measures distance between two selected points")
                .when(RouterState::idle),
        });
    // One set of window commands shared by several editors, with each menu bar picking its own
    // items by hand. The schematic editor leaves out window_rules, the artwork editor leaves out
    // window_macro_generate, and the two layer router takes window_define alone. A row added here
    // therefore appears in no menu until it is listed in menu_table.cpp. By their help texts,
    // move, rotate, copy and delete set up an operation that window_go then carries out.
    table.add(
        group_window,
        {
            tool(window_define, "&Define", "Define a rectangular area for Window operations"),
            tool(window_rules, "R&ules", "Choose the features to be affected by the window operation"),
            item(window_move, "&Move", "Select new position for defined area, select Go to implement"),
            item(window_rotate, "&Rotate", "Move and rotate area by 90 degrees cw, Go to implement"),
            item(window_copy, "&Copy", "Select position for copied area, select Go to implement"),
            item(window_delete, "D&elete", "Remove items from the defined area, select Go to implement"),
            item(window_macro_generate, "M&acro Generate", "Store defined area for future use"),
            item(window_go, "&Go !", "Implement selected window operation"),
        });
}

// Supplies the Libraries, Circuit and Artwork popups, and the single item of the Help popup. Many
// of these commands are also buttons of the job toolbar, which has labels of its own, so a new
// text here leaves the toolbar as it was.
void add_job_menu_commands(Table& table)
{
    using enum Command;
    // job_devices and master_devices share a text but open different libraries: the first is for
    // the job menu, the second for the start menu, where libraries_popup puts it under Master
    // Libraries. run_ripup_router and run_specctra_router name no mode, unlike the rows around
    // them, so adding in() to either would narrow where it can be chosen.
    table.add({
        item(job_devices, "Circuit &Devices", "Access to job's circuit device library").in(job_menu),
        item(job_outlines, "Component &Outines", "Access to job's component outline library").in(job_menu),
        item(master_devices, "Circuit &Devices", "Access to master circuit device library").in(start_menu),
        item(master_outlines, "Component &Outlines", "Access to master component outline ").in(start_menu),
        item(edit_circuit, "&Edit", "Circuit schematic editor").in(job_menu),
        tool(compile_circuit, "&Compile", "Converts circuit data into a parts & wiring list").in(job_menu),
        tool(parts_and_wiring, "&Parts && Wiring List", "Parts & wiring list editor").in(job_menu),
        item(define_profile, "&Define Profile", "Graphical editor for board profile definition").in(job_menu),
        item(place_parts, "&Place Parts", "Graphical editor for positioning parts").in(job_menu),
        tool(digitise, "Pads && &Tracks Digitise",
             "Converts wiring information into copper features for routing")
            .in(job_menu),
        item(edit_artwork, "&Editor", "Graphical editor for manual artwork design").in(job_menu),
        item(run_two_layer_router, "2 Layer Auto&Router", "Kadmoor 2 layer auto-router ").in(job_menu),
        item(run_ripup_router, "Rip/Retry &Autorouter", "Kadmoor 6 layer ripup and retry autorouter"),
        tool(run_specctra_router, "&CCT Specctra Router", "CCT Specctra auto-router interface"),
        tool(renumber_parts, "Parts Re&number",
             "Renumbers artwork parts, back-annotation to p/w list & circuit")
            .in(job_menu),
        tool(silk_screen, "&Silk Screen Generation", "Creates silk-screen outlines and labels").in(job_menu),
        tool(check_artwork, "Trace/C&heck Artwork", "Checks & compares the artwork against the p\\w list")
            .in(job_menu),
    });
    // Names no mode because the Help popup closes every menu bar. It has no help text for the
    // status bar, and at_once() means that a hook has to show the box.
    table.add({
        item(about, "&About tessel2...").at_once(),
    });
}

} // namespace

// The one way into this file: the functions above are local to it, so a further add_ function has
// no effect until it is called here.
void add_common_commands(Table& table)
{
    // The order of these calls is free as far as the groups go. group_grid and group_window are
    // each filled by a single add() call, so the order inside a group is set by its own list and
    // not by which function runs first.
    add_file_commands(table);
    add_edit_commands(table);
    add_view_commands(table);
    add_job_menu_commands(table);
}

} // namespace tessel::command_rows
