// Every command that a menu item, a toolbar button or a control bar can give a module.
#pragma once

#include <cstdint>

namespace tessel {

/// What a module's wait returns. An editing command arrives as two values: its `group_` code,
/// on which the module's outer loop switches, and then the command itself.
enum class Command : std::int32_t {
    // This value is not taken from the queue. `mod_get_command` returns it when a button ended the
    // wait and nothing is queued, so the last command and its check mark stay as they were.
    click = -1, ///< A pointer button was pressed; see `mod_pointer_state`.
    // Stands for an empty queue slot, for a table entry without a group, and for no last command.
    // A module that pops when nothing is queued gets it back.
    none = 0,

    // Group codes. Nothing follows `group_start_routing` and `group_circuit_setup`.
    group_grid = 30,
    // With a group, two pops are needed: posting `group_window` with `window_move` gives 31 first
    // and 32847 second. If the module leaves the second value in the queue, its next
    // `mod_get_command` returns that value without waiting for the pointer.
    group_window = 31,
    group_mroute = 32,
    group_art_parts = 33,
    group_enter = 34,
    group_amend = 35,
    group_art_text = 36,
    group_hilight = 37,
    group_lay_fix = 45,
    group_lay_parts = 46,
    group_profile = 55,
    group_outline = 60,
    group_outline_text = 61,
    group_outline_pins = 62,
    group_route_fix = 71,
    group_copper_fill = 72,
    // Posted alone, a group code leaves the second slot at `none`, so a further pop gives `none`
    // and not a command. The code itself then remains the last command.
    group_start_routing = 73,
    group_tray = 80,
    group_symbol = 81,
    group_wires = 82,
    group_allocate = 83,
    group_signames = 84,
    group_non_electrical = 85,
    group_circuit_setup = 86,
    group_device_outline = 90,
    group_terminals = 91,
    group_device_text = 92,
    group_pin_assignment = 93,

    // File
    open = 57601,
    // The listing does not follow the values: `create` is 57600 but stands after `open`, 57601.
    // Test commands for equality or in a switch, not by ranges taken from the first and last name
    // of a section.
    create = 57600,
    close = 57602,
    save = 57603,
    save_as = 57604,
    library_copy = 33080,
    library_copy_to_master = 33085,
    library_copy_from_master = 33145,
    library_delete = 33082,
    library_delete_unused = 33147,
    delete_schematic = 32792,
    delete_parts_and_wiring = 32793,
    delete_artwork = 32794,
    delete_error_flags = 33138,
    delete_router_data = 32795,
    delete_circuit_macro = 32820,
    import_futurenet = 33157,
    import_gerber = 32797,
    dxf_transfer = 32798,
    extract_spice = 32791,
    photoplot = 32800,
    drill_data = 32801,
    pen_plot = 32799,
    reconstruct_netcodes = 32796,
    print = 57607,
    print_setup = 57606,
    system_setup = 32815,
    exit = 32805,

    // Edit
    part_prefixes = 32780,
    sizes_table = 32779,
    power_names = 33116,
    plane_assignments = 32782,
    default_part_prefixes = 32812,
    default_sizes_table = 32811,
    default_autorouter_costs = 33172,
    default_copper_fill = 33151,
    default_ripup_costs = 32817,
    // Bars that show lengths learn of a change of units through `CommandHooks::on_units_changed`,
    // not by waiting for these values in the queue.
    units_inch = 33148,
    units_metric = 33149,
    properties = 33084,
    set_datum = 33120,

    // View
    pan = 32869,
    zoom_in = 32870,
    zoom_out = 32871,
    zoom_full = 32872,
    set_colours = 33086,
    lines_at_width = 33087,
    part_labels = 33089,
    part_pads = 33090,
    drillholes = 33088,
    xy_readout = 33091,
    // This and the next are the highest values here. They need more than 16 signed bits: 59392
    // squeezed into such a type would come out as 59392 - 65536 = -6144, so keep the width when
    // storing a command.
    toolbar = 59392,
    status_bar = 59393,

    // Grid
    grid_on_off = 32868,
    grid_inch_auto = 33059,
    grid_metric_auto = 33060,
    grid_inch_fixed = 33062,
    grid_metric_fixed = 33061,
    grid_user_defined = 33063,
    grid_snap = 33064,
    grid_auto_45 = 33068,
    grid_set_origin = 33065,
    grid_measure = 33067,

    // Window
    window_define = 32846,
    window_rules = 32854,
    window_move = 32847,
    window_rotate = 32848,
    window_copy = 32849,
    window_delete = 32850,
    window_macro_generate = 32997,
    window_go = 32853,

    // Help
    about = 57664,

    // Start and job menus: Libraries, Circuit, Artwork
    job_devices = 32789,
    job_outlines = 32783,
    master_devices = 32813,
    master_outlines = 32814,
    edit_circuit = 32788,
    compile_circuit = 32790,
    parts_and_wiring = 32785,
    define_profile = 32784,
    place_parts = 32786,
    digitise = 32787,
    edit_artwork = 32771,
    run_two_layer_router = 32772,
    run_ripup_router = 33160,
    run_specctra_router = 33141,
    renumber_parts = 32781,
    silk_screen = 32773,
    check_artwork = 32774,

    // Artwork editor: Mroute
    mroute_corner = 32839,
    mroute_layer_swap = 32841,
    mroute_delete_point = 32840,
    mroute_arc = 32844,
    mroute_fix_45 = 32845,
    mroute_neck = 32842,
    mroute_convert = 32843,

    // Artwork editor: Parts
    art_part_move = 32861,
    art_part_rotate = 32860,
    art_part_goto = 32862,

    // Artwork editor: Enter
    enter_pads = 32834,
    enter_tracks = 32835,
    enter_arc_tracks = 32836,
    enter_vias = 32837,
    enter_signal = 32838,

    // Artwork editor: Amend
    amend_add_point = 32829,
    amend_move_point = 32828,
    amend_delete_point = 32831,
    amend_extend_track = 32827,
    amend_adjust_arc = 32830,
    amend_delete_pad = 32833,
    amend_delete_track = 32832,
    amend_show_size = 32825,
    amend_reset_pad_size = 32826,
    amend_reset_track_size = 33126,

    // Artwork editor: Text
    art_text_add = 32855,
    art_text_move = 32856,
    art_text_mirror = 32858,
    art_text_delete = 32859,
    art_text_change_size = 33125,
    art_text_get_label = 32857,

    // Artwork editor: Hilight
    hilight_selected_nets = 32863,
    hilight_by_part_code = 32864,
    hilight_by_signal_name = 32865,
    hilight_clear_all = 32866,
    hilight_select_colour = 32867,

    // Placement: Parts, Nets, Fix/Unfix, Swapping
    lay_place = 32874,
    lay_move = 32876,
    lay_key_move = 32877,
    lay_rotate = 32878,
    lay_flip = 32879,
    lay_align_x = 32881,
    lay_align_y = 32882,
    lay_highlight = 32875,
    lay_find = 32899,
    lay_remove = 32880,
    lay_show_power = 32889,
    lay_show_signals = 32888,
    lay_power_reconnect = 32890,
    lay_fix_selected = 32894,
    lay_fix_by_part_code = 32896,
    lay_fix_all = 32897,
    // Fix and unfix are not a constant step apart: selected goes from 32894 to 32895, by part code
    // from 32896 to 33124, and all from 32897 to 33123. Neither can be worked out from the other.
    lay_unfix_selected = 32895,
    lay_unfix_by_part_code = 33124,
    lay_unfix_all = 33123,
    lay_show_fixed = 32898,
    lay_pin_swap = 32900,
    lay_gate_swap = 32901,

    // Placement bar: "<<", "<", ">", ">>", "..."
    lay_bar_previous_group = 1242,
    // The five values of this bar run from 1242 to 1246, above the highest group code, 93, and
    // below the menu commands, so a popped value can't be taken for one of another kind.
    lay_bar_previous = 1243,
    lay_bar_next = 1244,
    lay_bar_next_group = 1245,
    lay_bar_choose = 1246,

    // Profile editor: Outline
    profile_add_line = 32905,
    // The drawing editors have separate values for like-named commands, because the table, the
    // hooks and the last-command mark are looked up by the command alone. One shared value would
    // be greyed, hooked and marked alike in all of them.
    profile_add_circle = 32906,
    profile_add_arc = 32907,
    profile_add_point = 32909,
    profile_move_point = 32911,
    profile_adjust_arc = 32912,
    profile_delete_line = 32908,
    profile_delete_point = 32910,

    // Two-layer router: Fix/Unfix, Autoroute
    route_fix_selected_nets = 32967,
    route_fix_by_part_code = 32968,
    route_fix_by_signal_name = 32969,
    route_fix_everything = 32972,
    // If hooked with `on`, a mode switch like this is not posted, so it does not become the last
    // command. Its check mark then has to come from `check_when`.
    route_fix_mode = 32970,
    route_unfix_mode = 32971,
    route_pass_power = 33127,
    route_pass_memory = 33128,
    route_pass_orthog1 = 33129,
    route_pass_orthog2 = 33130,
    route_setup = 33131,
    route_start = 33132,

    // Two-layer router: Copper Fill
    fill_add_line = 32958,
    fill_delete_line = 32959,
    fill_add_point = 32961,
    fill_move_point = 32960,
    fill_delete_point = 32962,
    fill_setup = 32950,
    fill_datum = 32964,
    fill_delete = 32965,
    fill_start = 32966,

    // Rip-up router: Autoroute
    ripup_setup = 33161,
    // Whether a command can be chosen during a run depends on the `RouterState` in its table
    // entry, which is compared with `mod_router_busy`. That is true only while the mode word has
    // the rip-up router's bit and the hooked condition agrees.
    ripup_setup_layers = 33169,
    ripup_start = 33170,
    ripup_stop = 33133,

    // Schematic editor: Tray
    tray_on_off = 33159,
    tray_add_from_job = 32979,
    tray_add_from_volume = 32980,
    tray_add_from_all_volumes = 32981,
    tray_add_macros = 32982,
    tray_delete_entry = 32983,
    tray_delete_all = 33158,
    tray_sort = 32984,

    // Schematic editor: Symbol
    symbol_place = 32999,
    symbol_move = 33000,
    symbol_rotate = 33001,
    symbol_flip = 33002,
    symbol_delete = 33003,
    symbol_align_x = 33005,
    symbol_align_y = 33006,
    symbol_set_value = 32986,
    symbol_find = 33004,

    // Schematic editor: Allocate
    allocate_by_key = 32987,
    allocate_selected = 32988,
    allocate_everything = 32989,
    deallocate_selected = 32990,
    deallocate_everything = 32991,

    // Schematic editor: Wires
    wire_insert = 33007,
    wire_add_point = 33011,
    wire_move_point = 33010,
    wire_delete = 33008,
    wire_delete_point = 33009,
    wire_toggle_bus = 33012,

    // Schematic editor: SigNames
    signame_add = 33015,
    signame_move = 33017,
    signame_delete = 33016,

    // Schematic editor: Non Electrical
    nonelec_add_line = 33018,
    nonelec_add_circle = 33019,
    nonelec_add_arc = 33020,
    nonelec_add_point = 33022,
    nonelec_move_point = 33024,
    // The commands above lie 113 past their profile counterparts, as 32905 + 113 = 33018 for
    // adding a line. Here the pattern ends: 32912 + 113 = 33025 is `nonelec_text_height`.
    nonelec_adjust_arc = 33142,
    nonelec_delete_feature = 33021,
    nonelec_delete_point = 33023,
    nonelec_text_height = 33025,
    nonelec_insert_text = 33026,
    nonelec_move_text = 33143,
    nonelec_rotate_text = 33027,

    // Schematic editor: CircuitSetup and the circuit toolbar
    circuit_setup = 32973,
    circuit_page_changed = 33057,
    wire_lock = 1257,

    // Outline editor: Outline
    outline_add_line = 32919,
    // The values from `outline_add_line` to `outline_delete_point` lie 14 past the profile
    // editor's, as 32906 + 14 = 32920 here. `outline_change_width` has no counterpart there.
    outline_add_circle = 32920,
    outline_add_arc = 32921,
    outline_add_point = 32923,
    outline_move_point = 32925,
    outline_adjust_arc = 32926,
    outline_delete_line = 32922,
    outline_delete_point = 32924,
    outline_change_width = 33118,

    // Outline editor: Text
    outline_text_add = 32929,
    outline_text_rotate = 32930,
    outline_text_move = 32931,
    outline_text_delete = 32933,
    outline_text_change_size = 33119,

    // Outline editor: Pins
    outline_pin_add = 32937,
    outline_pin_move = 32939,
    outline_pin_change_style = 32940,
    outline_pin_delete = 32938,

    // Device symbol editor: Outline
    device_add_line = 33049,
    // The eight values of this section lie 144 past the profile editor's: 32906 + 144 = 33050.
    device_add_circle = 33050,
    device_add_arc = 33051,
    device_add_point = 33053,
    device_move_point = 33055,
    device_adjust_arc = 33056,
    device_delete_line = 33052,
    device_delete_point = 33054,

    // Device symbol editor: Terminals
    terminal_place = 33028,
    terminal_move = 33030,
    terminal_delete = 33029,

    // Device symbol editor: Text
    device_text_place_ident = 33033,
    device_text_place_value = 33034,
    device_text_set_pin_name = 33031,
    device_text_place_pin_number = 33032,
    device_text_move = 33035,
    device_text_delete = 33036,
    device_text_change_height = 33038,
    device_text_insert_free = 33039,
    device_text_rotate_free = 33040,
    device_text_rotate_symbol = 33037,

    // Device symbol editor: Pin Assignment
    pin_set_number = 33042,
    pin_deassign = 33043,
    pin_set_noswap = 33045,
    // The swap groups follow `pin_set_noswap` without a gap, so the distance from it equals the
    // group's number: 33048 - 33045 = 3. A value put between them would break this.
    pin_swap_group_1 = 33046,
    pin_swap_group_2 = 33047,
    pin_swap_group_3 = 33048,
};

} // namespace tessel
