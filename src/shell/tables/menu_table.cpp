/*
 * Builds the complete menu bar for a given menu as a tree of MenuItem values. menu_layout puts
 * File, Edit and View first, then the popups that module_popups picks for the editor, then Help.
 * Popups either list their commands by hand or take a whole group from the command table through
 * group_items. The shared popups hold the same commands in nearly every bar and change mainly in
 * wording; which items can be chosen is decided by the modes in the command table. No state is
 * kept between calls.
 */
#include "shell/tables/menu_table.h"

#include "shell/tables/command_table.h"

namespace tessel {
namespace {

using Items = std::vector<MenuItem>;

// A default MenuItem has neither command nor items, which is what makes it a separator; it is
// copied into the lists below.
const MenuItem separator;

// Takes the first list by value, so the caller's list stays unchanged and a temporary can be
// extended without copying its items.
Items operator+(Items first, const Items& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Gives every command of the group as an item without a text of its own, so the command table's
// text is shown. Separators cannot come from here; a popup that needs them lists its items by hand
// or appends them.
Items group_items(Command group)
{
    // Kept in a local because both iterators below must come from the same vector.
    const std::vector<Command> commands = commands_of_group(group);
    return Items(commands.begin(), commands.end());
}

// The outline library and the outline editor share the wording that says "Outline" in place of
// "Device".
bool is_outline_menu(MenuId menu)
{
    return menu == MenuId::outline_library || menu == MenuId::outline_editor;
}

// Returns null for the start and job menus, and a null text makes the item fall back to the
// command table's "&Close Job".
const char* close_text(MenuId menu)
{
    switch (menu) {
    case MenuId::start:
    case MenuId::job:
        break;
    case MenuId::device_library:
    case MenuId::outline_library:
        return "&Close Library";
    case MenuId::device_editor:
        return "&Close Device";
    case MenuId::outline_editor:
        return "&Close Outline";
    case MenuId::artwork_editor:
        return "&Close Artwork";
    case MenuId::placement:
        return "&Close Layout";
    case MenuId::profile_editor:
        return "&Close Profile";
    case MenuId::two_layer_router:
    case MenuId::ripup_router:
        return "&Close Autorouter";
    case MenuId::schematic_editor:
        return "&Close Circuit";
    }
    return nullptr;
}

// Only the wording varies. Menus that deal with neither outlines nor devices get the table's own
// texts, "&Open Job" and "&New Job".
Items open_and_new_items(MenuId menu)
{
    if (is_outline_menu(menu))
        return {{Command::open, "&Open Outline"}, {Command::create, "&New Outline"}};
    if (menu == MenuId::device_library || menu == MenuId::device_editor)
        return {{Command::open, "&Open Device"}, {Command::create, "&New Device"}};
    return {Command::open, Command::create};
}

// Outline menus need their own texts because the command table words these three commands for
// devices.
MenuItem copy_popup(MenuId menu)
{
    using enum Command;
    if (!is_outline_menu(menu))
        return {"Cop&y", {library_copy, library_copy_to_master, library_copy_from_master}};
    return {menu == MenuId::outline_editor ? "Copy" : "Cop&y",
            {{library_copy, "&Outline"},
             {library_copy_to_master, "Outlines &To Master Library"},
             {library_copy_from_master, "Outlines &From Master Library"}}};
}

MenuItem delete_popup(MenuId menu)
{
    using enum Command;
    // The command that deletes all unused outlines is offered in outline menus alone, so the
    // finished popup has ten entries there, separators included, and nine elsewhere.
    const Items library_items = is_outline_menu(menu)
                                    ? Items{{library_delete, "&Outlines"}, library_delete_unused}
                                    : Items{library_delete};
    return {"&Delete",
            library_items + Items{separator, delete_schematic, delete_parts_and_wiring, delete_artwork,
                                  delete_error_flags, delete_router_data, separator, delete_circuit_macro}};
}

MenuItem file_popup(MenuId menu)
{
    using enum Command;
    // The list is the same for every menu, even where a command does not apply, so items keep
    // their places from one editor to the next.
    const Items items{{close, close_text(menu)},
                      separator,
                      save,
                      save_as,
                      separator,
                      copy_popup(menu),
                      delete_popup(menu),
                      {"&Import/Export", {import_futurenet, import_gerber, dxf_transfer, extract_spice}},
                      {"Outp&uts", {photoplot, drill_data, pen_plot}},
                      {"&Maintenance", {reconstruct_netcodes}},
                      separator,
                      print,
                      print_setup,
                      separator,
                      system_setup,
                      separator,
                      exit};
    return {"&File", open_and_new_items(menu) + items};
}

MenuItem edit_popup()
{
    using enum Command;
    // Named separately to keep the nesting below readable; it becomes the System Defaults popup.
    const Items defaults{default_part_prefixes,    default_sizes_table, separator,
                         default_autorouter_costs, default_copper_fill, separator,
                         default_ripup_costs};
    return {"&Edit",
            {part_prefixes,
             sizes_table,
             power_names,
             plane_assignments,
             {"System &Defaults", defaults},
             separator,
             {"&Units", {units_inch, units_metric}},
             separator,
             properties,
             set_datum}};
}

MenuItem view_popup(MenuId menu)
{
    using enum Command;
    // These three menus show set_colours as "L&ayer Properties"; a null text leaves the table's
    // "Set &Colours" in the others, including placement, where the command is enabled too.
    const bool shows_layers =
        menu == MenuId::artwork_editor || menu == MenuId::two_layer_router || menu == MenuId::ripup_router;
    return {"&View",
            {pan,
             zoom_in,
             zoom_out,
             zoom_full,
             separator,
             {set_colours, shows_layers ? "L&ayer Properties" : nullptr},
             lines_at_width,
             part_labels,
             part_pads,
             drillholes,
             xy_readout,
             separator,
             toolbar,
             status_bar}};
}

// Listed by hand because group_items(group_grid) would give neither grid_on_off nor the
// separators.
MenuItem grid_popup()
{
    using enum Command;
    return {"&Grid",
            {grid_on_off, separator, grid_inch_auto, grid_metric_auto, grid_inch_fixed, grid_metric_fixed,
             grid_user_defined, separator, grid_snap, grid_auto_45, separator, grid_set_origin,
             grid_measure}};
}

// Used by both the start and the job menu: the modes enable the master entries in the first and
// the job's own in the second.
MenuItem libraries_popup()
{
    using enum Command;
    return {"&Libraries",
            {job_devices, job_outlines, separator, {"&Master Libraries", {master_devices, master_outlines}}}};
}

Items job_popups()
{
    using enum Command;
    return {
        libraries_popup(),
        {"&Circuit", {edit_circuit, compile_circuit, separator, parts_and_wiring}},
        {"&Artwork",
         {define_profile, place_parts, digitise, separator, edit_artwork, run_two_layer_router,
          run_ripup_router, run_specctra_router, renumber_parts, silk_screen, separator, check_artwork}},
    };
}

Items device_editor_popups()
{
    return {
        grid_popup(),
        {"&Outline", group_items(Command::group_device_outline)},
        {"&Terminals", group_items(Command::group_terminals)},
        {"Te&xt", group_items(Command::group_device_text)},
        {"&Pin Assignment", group_items(Command::group_pin_assignment)},
    };
}

Items outline_editor_popups()
{
    return {
        grid_popup(),
        {"&Outline", group_items(Command::group_outline)},
        {"&Text", group_items(Command::group_outline_text)},
        {"&Pins", group_items(Command::group_outline_pins)},
    };
}

// The Window items are written out because the whole group would also bring in
// window_macro_generate.
Items artwork_popups()
{
    using enum Command;
    return {
        grid_popup(),
        {"&Mroute", group_items(group_mroute)},
        {"&Parts", group_items(group_art_parts)},
        {"E&nter", group_items(group_enter)},
        {"&Amend", group_items(group_amend)},
        {"&Text", group_items(group_art_text)},
        {"&Window",
         {window_define, window_rules, window_move, window_rotate, window_copy, window_delete, window_go}},
        {"&Hilight", group_items(group_hilight)},
    };
}

// window_delete is shown as "R&emove" here, while the command sent is the same as in the other
// editors.
Items placement_popups()
{
    using enum Command;
    return {
        grid_popup(),
        {"&Parts",
         {lay_place, lay_move, lay_key_move, lay_rotate, lay_flip, lay_align_x, lay_align_y, lay_highlight,
          lay_find, lay_remove}},
        {"&Nets", {lay_show_power, lay_show_signals, lay_power_reconnect}},
        {"Fix/&Unfix",
         {lay_fix_selected, lay_fix_by_part_code, lay_fix_all, separator, lay_unfix_selected,
          lay_unfix_by_part_code, lay_unfix_all, separator, lay_show_fixed}},
        {"&Window", {window_define, window_move, window_rotate, {window_delete, "R&emove"}, window_go}},
        {"&Swapping", {lay_pin_swap, lay_gate_swap}},
    };
}

// Mixes both methods: the Fix/Unfix popup takes a group and then appends a separator and the two
// mode commands. window_define sits under Autoroute with a longer text, as there is no Window
// popup to explain it.
Items two_layer_router_popups()
{
    using enum Command;
    return {
        grid_popup(),
        {"Fix/&Unfix", group_items(group_route_fix) + Items{separator, route_fix_mode, route_unfix_mode}},
        {"&Autoroute",
         {route_pass_power,
          route_pass_memory,
          route_pass_orthog1,
          route_pass_orthog2,
          separator,
          route_setup,
          {window_define, "&Define Window"},
          route_start}},
        {"&Copper Fill",
         {fill_add_line, fill_delete_line, fill_add_point, fill_move_point, fill_delete_point, separator,
          fill_setup, fill_datum, fill_delete, fill_start}},
    };
}

// The one bar that offers window_macro_generate.
Items schematic_popups()
{
    using enum Command;
    return {
        grid_popup(),
        {"&Tray", group_items(group_tray)},
        {"&Symbol",
         {symbol_place, symbol_move, symbol_rotate, symbol_flip, symbol_delete, symbol_align_x,
          symbol_align_y, symbol_set_value, symbol_find}},
        {"&Allocate",
         {allocate_by_key, allocate_selected, allocate_everything, separator, deallocate_selected,
          deallocate_everything}},
        {"&Wires", group_items(group_wires)},
        {"Sig&Names", group_items(group_signames)},
        {"N&on Electrical", group_items(group_non_electrical)},
        {"W&indow",
         {window_define, window_move, window_rotate, window_copy, window_delete, window_macro_generate,
          window_go}},
        {"&CircuitSetup", {circuit_setup}},
    };
}

/// The popups between View and Help.
Items module_popups(MenuId menu)
{
    using enum Command;
    // There is no default case, so a compiler that checks switches over enumerations can point out
    // a new MenuId without a case. The two library menus leave the switch on purpose and get no
    // popups between View and Help.
    switch (menu) {
    case MenuId::start:
        return {libraries_popup()};
    case MenuId::job:
        return job_popups();
    case MenuId::device_library:
    case MenuId::outline_library:
        break;
    case MenuId::device_editor:
        return device_editor_popups();
    case MenuId::outline_editor:
        return outline_editor_popups();
    case MenuId::artwork_editor:
        return artwork_popups();
    case MenuId::placement:
        return placement_popups();
    case MenuId::profile_editor:
        return {grid_popup(), {"&Outline", group_items(group_profile)}};
    case MenuId::two_layer_router:
        return two_layer_router_popups();
    case MenuId::schematic_editor:
        return schematic_popups();
    case MenuId::ripup_router:
        return {grid_popup(), {"&Autoroute", {ripup_setup, ripup_setup_layers, ripup_start, ripup_stop}}};
    }
    return {};
}

} // namespace

// The order of the result is the order on the bar. The start menu gives File, Edit, View,
// Libraries and Help; the artwork editor has eight popups between View and Help, twelve in all.
std::vector<MenuItem> menu_layout(MenuId menu)
{
    // In the artwork editor Alt+H belongs to Hilight.
    const MenuItem help{menu == MenuId::artwork_editor ? "Help" : "&Help", {Command::about}};
    return Items{file_popup(menu), edit_popup(), view_popup(menu)} + module_popups(menu) + Items{help};
}

} // namespace tessel
