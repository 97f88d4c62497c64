// The Wires menu.
#include "editing/ui/bands.h"
#include "editing/ui/grid_display.h"
#include "editing/ui/item_drawing.h"
#include "editing/ui/view.h"
#include "schematic/editor/corner_move.h"
#include "schematic/editor/ui/command_groups.h"
#include "schematic/editor/wire_entry.h"
#include "schematic/editor/wires.h"

namespace tessel::circuit_editor {

namespace {

// Shared by the command table and by wait_for_wire_click, which shows the word again on each round
// of its loop.
constexpr const char* insert_word = "WIRES:INSERT";

// The returned function refers to the schematic and reads its wires afresh at each pick, so it
// sees earlier edits but must not outlive the schematic.
auto section_picker(const Schematic& schematic)
{
    return [&](Point at) { return pick_segment(schematic.wires(), at); };
}

/// The next click or command; grid, pan and zoom are served on the way, so that a wire may be long.
ViewInput wait_for_wire_click(BandCallback band)
{
    const ScopedBand anchored{std::move(band)};
    for (;;) {
        ui_show_mode_word(insert_word);
        ui_show_prompt("Select corner position or termination point");
        ViewInput input = view_wait_input();
        // A view command can hand back another one, so this runs until the view has nothing more
        // to serve. If none is left, the outer loop shows the word and prompt again and waits on
        // with the same band. Full zoom is kept out of this and goes back to the caller.
        while (view_is_command(input.command) && input.command != Command::zoom_full)
            input.command = view_run_command(input.command);
        if (input.command != Command::none)
            return input;
    }
}

/// Returns the command that ended the wire, if one did.
Command enter_wire(Editor& editor, WireEntry& entry, Dogleg& dogleg)
{
    // Read once, so that one wire is entered under one setting from its first leg to its last.
    const bool locked = editor.toolbar.GetWireLock();
    const auto draw_entered = [&] {
        graf_select_plane_colour(editor_colour(editor.schematic.circuit.header.colours.connections));
        view_draw_item(make_track(wire_size_index, entry.points()));
    };
    // The page does not hold the new wire before the commit, so its legs are drawn from the entry,
    // whose points are asked for at each drawing.
    const Editor::Overlay overlay{editor, draw_entered};
    ViewInput input;
    for (auto step = WireEntry::Step::goes_on;
         step == WireEntry::Step::goes_on || step == WireEntry::Step::ignored;) {
        // An ignored click adds no point, so the next band starts from the same place again.
        const Point anchor = entry.points().back();
        input = wait_for_wire_click(locked ? dogleg.band(anchor) : rb_line(anchor));
        if (!input.left())
            break;
        // The corner comes from the same dogleg that drew the band, so the wire bends where the
        // user saw it bend. It is snapped separately, because the dogleg works it out from the
        // anchor and the click.
        step = entry.add({input.at, grid_snap(dogleg.corner(anchor, input.at)), view_zoom(), locked});
        if (step == WireEntry::Step::ignored || step == WireEntry::Step::finished_on_itself)
            graf_bell();
        view_redraw();
    }
    // Reached also when something other than a left click broke off the loop: the legs entered so
    // far are kept. With only the starting point there is no leg, and the commit leaves the page
    // alone.
    entry.commit();
    return input.command;
}

Command insert_mode(Editor& editor, Dogleg& dogleg)
{
    return for_each_click("Select start terminal or connection", [&](Click at) {
        // A start that is neither at a terminal nor on a usable section gives no entry, and the
        // click then counts as no command.
        auto entry = at.left() ? WireEntry::begin(editor.schematic, at, view_zoom()) : std::nullopt;
        return entry ? enter_wire(editor, *entry, dogleg) : Command::none;
    });
}

Command delete_connection_mode(Schematic& schematic)
{
    return for_each_click("Click on a connection to delete it", [&](Point at) {
        // Picked anew for each click, because a deletion renumbers the later wires and may join
        // others.
        if (const auto hit = pick_segment(schematic.wires(), at)) {
            delete_connection(schematic, hit->item);
            view_redraw();
        }
    });
}

Command delete_point_mode(Schematic& schematic)
{
    return for_each_click("Click on a connection corners to delete them", [&](Point at) {
        const auto hit = pick_vertex(schematic.wires(), at);
        // The bell means that no corner was hit or that it was the end of a wire. A corner held by
        // a junction counts as success, so it stays without a bell.
        if (hit && delete_corner(schematic, hit->item, hit->point))
            view_redraw();
        else
            graf_bell();
    });
}

Command move_point_mode(Editor& editor)
{
    Schematic& schematic = editor.schematic;
    const auto pick = [&](Point at) {
        const auto hit = pick_vertex(schematic.wires(), at);
        // The move begins at the exact vertex, not at the click, and reads the wire lock anew for
        // each corner.
        return hit ? CornerMove::begin(schematic, schematic.wires()[hit->item].points[hit->point],
                                       editor.toolbar.GetWireLock())
                   : std::nullopt;
    };
    return for_each_pick("Select a connection corner", pick, [&](const CornerMove& move) {
        ui_show_prompt("Select new position for corner");
        // The callback gets a pixel, which is turned into a world position and snapped before the
        // preview is worked out. The preview leaves the page as it is; only apply changes it.
        const ViewInput input = view_wait_input([&](bool, Point pixel) {
            for (const auto& [from, to] : move.preview(schematic, grid_snap(view_px_to_world(pixel))))
                view_draw_line(from, to);
        });
        if (input.left() && move.apply(schematic, input.at))
            view_redraw();
        return without_group_code(input.command);
    });
}

Command add_point_mode(Editor& editor)
{
    Schematic& schematic = editor.schematic;
    return for_each_pick("Select mid-section of a connection", section_picker(schematic),
                         [&](const PickHit& hit) {
                             // A section goes by the number of its first vertex: hit.point 2 is
                             // the leg from vertex 2 to vertex 3. Both ends are copied for the
                             // highlight and the band.
                             const Item& wire = schematic.wires()[hit.item];
                             const Point from = wire.points[hit.point];
                             const Point to = wire.points[hit.point + 1];
                             const auto highlight = editor.highlight(make_track(wire.size_index, {from, to}));
                             ui_show_prompt("Select position for new corner");
                             const ViewInput input = view_wait_input(rb_two_lines(from, to));
                             // Adding fails only when the wire already holds its full number of
                             // points.
                             if (input.left() && !add_corner(schematic, hit.item, hit.point, input.at))
                                 graf_bell();
                             return without_group_code(input.command);
                         });
}

Command toggle_bus_mode(Schematic& schematic)
{
    return for_each_pick("Select connection to toggle signal/bus width", section_picker(schematic),
                         [&](const PickHit& hit) {
                             // The width belongs to the whole wire, so the section that was hit
                             // only serves to find it.
                             toggle_bus_width(schematic.wires()[hit.item]);
                             view_redraw();
                         });
}

} // namespace

Command cir_wire_commands(Editor& editor)
{
    // Kept outside the modes, so that the state of the dogleg lasts from one wire to the next
    // while this group runs. The wire lock command puts it back to its initial state.
    Dogleg dogleg;
    return run_group({
        {Command::wire_insert, insert_word, [&] { return insert_mode(editor, dogleg); }},
        {Command::wire_delete, "WIRES:DELCON", [&] { return delete_connection_mode(editor.schematic); }},
        {Command::wire_delete_point, "WIRES:DELPNT", [&] { return delete_point_mode(editor.schematic); }},
        {Command::wire_move_point, "WIRES:MOVPNT", [&] { return move_point_mode(editor); }},
        {Command::wire_add_point, "WIRES:ADDPNT", [&] { return add_point_mode(editor); }},
        {Command::wire_toggle_bus, "WIRES:SIGBUS", [&] { return toggle_bus_mode(editor.schematic); }},
        {Command::wire_lock, "", at_once([&] { dogleg = {}; })},
    });
}

} // namespace tessel::circuit_editor
