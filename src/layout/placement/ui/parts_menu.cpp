// The Parts menu: placing, moving, turning, flipping, aligning, removing and highlighting parts.
#include "database/job.h"
#include "editing/ui/view.h"
#include "layout/placement/part_edits.h"
#include "layout/placement/rats_nest.h"
#include "layout/placement/ui/drag.h"
#include "layout/placement/ui/menus.h"
#include "layout/placement/unplaced_parts.h"
#include "platform/scope_exit.h"
#include "platform/text.h"
#include "shell/command_queue.h"
#include "shell/dialogs/pick_dialogs.h"
#include "shell/forms/form_dialog.h"
#include "shell/module_screen.h"

#include <utility>

namespace tessel::placement {
namespace {

/// What the next part to be placed starts with. It outlives the module.
Orientation last_orientation = 0;

std::optional<int> pick_movable_part(PlacementEditor& editor, Point at)
{
    const auto part = lay_pick_placed_part(editor.state, at);
    // The fixed check runs only when a part was hit, so a click on an empty spot gives no message
    // and leaves the remembered state of the last refusal alone.
    return part && lay_check_not_fixed(editor, *part) ? part : std::nullopt;
}

void lay_show_net_length(const PlacementEditor& editor, int part, long long length)
{
    const std::string reference = editor.reference(part);
    // The length is given only while signal nets can be seen, through Show Signals or through the
    // highlight; otherwise the reference stands alone.
    ui_show_prompt(editor.state.show_signals || editor.emphasis.highlight
                       ? strprintf("%s : Component net length %lld", reference.c_str(), length)
                       : reference);
}

void lay_show_net_length(const PlacementEditor& editor, int part)
{
    // Measures the part where it is now. The longer overload also takes a length worked out for
    // some other spot.
    lay_show_net_length(editor, part, lay_net_length(editor.state, part));
}

void choose_unplaced_part(PlacementEditor& editor)
{
    CListPickDialog dialog{.caption = "Part Placement", .ok_text = "Select"};
    std::vector<int> listed;
    for (int part = 0; part < editor.state.part_count(); ++part) {
        if (const PartRecord& record = editor.state.parts[part]; !record.placed) {
            dialog.items.push_back(editor.reference(part) + "\t" + record.outline + "\t" + record.type);
            listed.push_back(part);
        }
    }
    // If the dialog returns no line, the current part stays as it was.
    if (const auto line = dialog.run())
        editor.state.current_part = listed[*line];
}

/// False for a command that is not one of the bar's buttons.
bool lay_bar_command(PlacementEditor& editor, Command command)
{
    switch (command) {
    case Command::lay_bar_previous_group:
        lay_prev_prefix_group(editor.state);
        break;
    case Command::lay_bar_previous:
        lay_prev_unplaced(editor.state);
        break;
    case Command::lay_bar_next:
        lay_next_unplaced(editor.state);
        break;
    case Command::lay_bar_next_group:
        lay_next_prefix_group(editor.state);
        break;
    case Command::lay_bar_choose:
        choose_unplaced_part(editor);
        break;
    default:
        return false;
    }
    // A button only changes which part is in hand, so Place is recorded as the last command and
    // not the button's own.
    mod_set_last_command(Command::lay_place);
    return true;
}

// Each round drags the current part. A left click places it, a bar button changes the current part
// and starts a new round, and anything else ends the mode. The loop also ends when no unplaced
// part is left.
Command lay_place_parts(PlacementEditor& editor)
{
    PlacementState& state = editor.state;
    editor.bar.lay_bar_set_active(true);
    // Disables the buttons on each way out, including the return from inside the loop.
    const ScopeExit ended{[&] { editor.bar.lay_bar_set_active(false); }};
    while (lay_count_unplaced(state) > 0) {
        lay_show_part_in_bar(editor, state.current_part);
        ui_show_prompt("Select position for part");
        const auto [input, orientation] = lay_drag_part(editor, state.current_part, last_orientation);
        if (input.left()) {
            // Kept for the next round, so a part turned with R passes its orientation on to the
            // part after it.
            last_orientation = orientation;
            lay_place_current(state, input.at, orientation);
            view_redraw();
        } else if (!lay_bar_command(editor, input.command)) {
            editor.bar.lay_bar_set_text({});
            // A click other than a left one just ends the mode; a command is handed back to the
            // caller.
            return input.clicked() ? Command::none : input.command;
        }
    }
    editor.bar.lay_bar_set_text("All Placed");
    return Command::none;
}

// The record stays untouched during the drag, so the emphasised nets and the first length belong
// to the old position. Only a left click writes the new position and orientation; any other input
// leaves the part where it was.
Command carry_part(PlacementEditor& editor, int part)
{
    PartRecord& record = editor.state.parts[part];
    lay_show_part_in_bar(editor, part);
    editor.emphasise({.bold_part = part, .nets_of = part, .nets_colour = ColourItem::bold_signals});
    lay_show_net_length(editor, part);

    const auto [input, orientation] = lay_drag_part(editor, part, record.rotation);
    if (input.left()) {
        record.position = input.at;
        record.rotation = orientation;
    }
    // Comes after the record has been changed, so that this redraw shows the part in its new place
    // and the length below is measured there.
    editor.emphasise({});
    lay_show_net_length(editor, part);
    return input.command;
}

Command lay_move_part(PlacementEditor& editor)
{
    ui_show_prompt("Click on a part to be moved");
    return for_each_click([&](Click at) {
        // Only a left click picks a part up; other clicks are passed over.
        const auto part = at.left() ? pick_movable_part(editor, at) : std::nullopt;
        return part ? carry_part(editor, *part) : Command::none;
    });
}

// The X and Y fields work directly on the position passed in, so the caller has nothing to copy
// back. That position must outlive the dialog. Both coordinates are limited to the range from 0 to
// world_limit.
class CPartKeymoveDlg : public FormDialog {
public:
    CPartKeymoveDlg(std::string_view reference, Point& position) : FormDialog("Part Keymove")
    {
        const LengthRules on_the_board{.min = 0, .max = world_limit};
        form().readout("Part", reference);
        form().length("X", position.x, on_the_board);
        form().length("Y", position.y, on_the_board);
    }
};

Command lay_keymove_part(PlacementEditor& editor)
{
    ui_show_prompt("Click on a part to be moved");
    return for_each_click([&](Click at) {
        const auto part = at.right() ? std::nullopt : pick_movable_part(editor, at);
        if (!part)
            return;
        lay_show_part_in_bar(editor, *part);
        editor.emphasise({.bold_part = part, .nets_of = part});
        CPartKeymoveDlg{editor.reference(*part), editor.state.parts[*part].position}.run();
        // Taking the emphasis away also redraws, which brings the part to the coordinates just
        // entered.
        editor.emphasise({});
    });
}

/// The part that the last click picked, even a fixed one, hands its orientation on to Place.
Command reorient_parts(PlacementEditor& editor, Orientation (*change)(Orientation))
{
    // Lives outside the click handler so that the last pick is still known when the mode ends. A
    // last click on an empty spot resets it, and last_orientation then keeps its value.
    std::optional<int> part;
    const Command next = for_each_click([&](Point at) {
        part = lay_pick_placed_part(editor.state, at);
        if (!part || !lay_check_not_fixed(editor, *part))
            return;
        PartRecord& record = editor.state.parts[*part];
        // `change` gets the whole orientation, with the quarter turns and the mirror bit together,
        // and returns the new one.
        record.rotation = change(record.rotation);
        view_redraw();
        lay_show_part_in_bar(editor, *part);
    });
    if (part)
        last_orientation = editor.state.parts[*part].rotation;
    return next;
}

Command lay_rotate_parts(PlacementEditor& editor)
{
    ui_show_prompt("Click parts to rotate them in 90 degree steps");
    return reorient_parts(editor, lay_turned);
}

Command lay_flip_parts(PlacementEditor& editor)
{
    ui_show_prompt("Click on parts to flip them to the other board side");
    // Toggles the mirror bit and leaves the other bits alone, so a second flip gives back the
    // orientation from before the first.
    return reorient_parts(editor,
                          [](Orientation orientation) { return orientation ^ orientation_mirror_bit; });
}

Command lay_remove_parts(PlacementEditor& editor)
{
    ui_show_prompt("Click on parts to be removed from the layout");
    return for_each_click([&](Point at) {
        if (const auto part = pick_movable_part(editor, at)) {
            // The index is used again for the bar below, so lay_unplace must leave the part at the
            // same place in the list.
            lay_unplace(editor.state, *part);
            view_redraw();
            lay_show_part_in_bar(editor, *part);
        }
    });
}

/// The coordinate that an axis sets: x for an upright one.
using Coordinate = int32_t Point::*;

void lay_draw_align_axis(Coordinate coordinate, int32_t value)
{
    Box line = world_box;
    // Giving both corners the same value squeezes the world box into a line across the whole
    // world. For x and 500, both ends get x = 500 while y still runs from the low edge to the high
    // one.
    line.low.*coordinate = line.high.*coordinate = value;
    graf_select_plane_colour(mod_colours().cyan);
    // Colour and dash are not set back here; draw_emphasis opens a DrawStateScope around the
    // overlay that calls this.
    graf_set_dash(true);
    view_draw_line(line.low, line.high);
}

Command lay_align_parts(PlacementEditor& editor, Coordinate coordinate)
{
    ui_show_prompt("Left Button=Set Axis, Right button=Pull to Axis");
    // Until a left click has set an axis, other clicks do nothing.
    std::optional<int32_t> axis;
    return for_each_click([&](Click at) {
        if (at.left()) {
            axis = at.*coordinate;
            // The overlay holds its own copy of the axis, so it can be drawn again after a pan or
            // zoom without reaching into this function's variables.
            editor.emphasise({.overlay = [coordinate, axis] { lay_draw_align_axis(coordinate, *axis); }});
        } else if (const auto part = axis ? pick_movable_part(editor, at) : std::nullopt) {
            // Only the chosen coordinate changes: with an x axis at 500, a part at (300, 700) goes
            // to (500, 700).
            editor.state.parts[*part].position.*coordinate = *axis;
            view_redraw();
            lay_show_net_length(editor, *part);
        }
    });
}

/// Right clicks straight after a pick show the length that the part's nets would have there.
Command lay_highlight_parts(PlacementEditor& editor)
{
    ui_show_prompt("Click on parts to hilight their nets");
    std::optional<int> part;
    return for_each_click([&](Click at) {
        if (at.right() && part) {
            // The part does not move; the length is only worked out as if it stood at the click.
            lay_show_net_length(editor, *part, lay_net_length_probe(editor.state, *part, at));
            return;
        }
        // A left click that hits nothing forgets the pick, and right clicks then do nothing until
        // another part is picked.
        part = at.left() ? lay_pick_placed_part(editor.state, at) : std::nullopt;
        if (part) {
            editor.emphasise({.nets_of = part, .highlight = true});
            lay_show_net_length(editor, *part);
        }
    });
}

} // namespace

ModeTable lay_parts_family(PlacementEditor& editor)
{
    // Wraps a mode so that it starts and ends with an empty bar text and leaves no emphasis
    // behind. Place is not wrapped, because it looks after the bar itself and may leave "All
    // Placed" standing.
    const auto tidily = [&editor](std::function<Command(PlacementEditor&)> mode) {
        return [&editor, mode = std::move(mode)] {
            editor.bar.lay_bar_set_text({});
            const Command next = mode(editor);
            editor.bar.lay_bar_set_text({});
            // Highlight and the two align modes end with their emphasis still set. The test saves
            // a redraw for modes that left none.
            if (editor.emphasis.nets_of || editor.emphasis.overlay)
                editor.emphasise({});
            return next;
        };
    };
    // Turns a member pointer into a mode, so that both axes share lay_align_parts.
    const auto align = [](Coordinate coordinate) {
        return [coordinate](PlacementEditor& running) { return lay_align_parts(running, coordinate); };
    };
    using enum Command;
    return {
        {lay_place, "PARTS:PLACE", [&editor] { return lay_place_parts(editor); }},
        {lay_highlight, "PARTS:HILITE", tidily(lay_highlight_parts)},
        {lay_move, "PARTS:MOVE", tidily(lay_move_part)},
        {lay_key_move, "PARTS:KEYMOV", tidily(lay_keymove_part)},
        {lay_rotate, "PARTS:ROTATE", tidily(lay_rotate_parts)},
        {lay_flip, "PARTS:FLIP", tidily(lay_flip_parts)},
        {lay_remove, "PARTS:REMOVE", tidily(lay_remove_parts)},
        {lay_align_x, "PARTS:ALIGNX", tidily(align(&Point::x))},
        {lay_align_y, "PARTS:ALIGNY", tidily(align(&Point::y))},
    };
}

} // namespace tessel::placement
