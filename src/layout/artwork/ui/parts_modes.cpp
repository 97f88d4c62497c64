// The Parts menu: moving, turning and finding parts whose copper is laid.
#include "database/job.h"
#include "editing/ui/artwork_display.h"
#include "editing/ui/bands.h"
#include "editing/ui/item_drawing.h"
#include "editing/ui/view.h"
#include "layout/artwork/part_move.h"
#include "layout/artwork/ui/groups.h"
#include "layout/silk/silk_screen.h"
#include "shell/dialogs/pick_dialogs.h"
#include "shell/module_screen.h"
#include "shell/view.h"

namespace tessel {
namespace {

// Two seconds, since the delay counts in tenths.
constexpr int refusal_tenths_of_a_second = 20;

// Blocks for the length of the delay and leaves the prompt line empty, so a prompt that should
// stay has to be shown after this call.
void refuse(std::string_view reason)
{
    ui_show_prompt(reason);
    graf_bell();
    vdu_delay(refusal_tenths_of_a_second);
    ui_show_prompt({});
}

/// The part's shape at the pointer, tied to the tracks and connections that hang on it.
BandCallback art_drag_part_callback(const ArtBoard& board, const PartMove& move)
{
    // The board and the move are held by reference, so both must outlive the callback. The shape
    // is fetched once, not at each pointer movement.
    return [&board, &move, shape = move.shape()](bool, Point pointer) {
        // Offsets are board lengths from the part's position, while the pointer is in pixels. At
        // half a pixel to the unit, an offset of (100, 0) with the pointer at (300, 200) gives
        // (350, 200).
        const auto dragged = [&](Point offset) {
            return pointer + Point{view_len_to_screen(offset.x), view_len_to_screen(offset.y)};
        };
        // An end without an offset isn't on the moving part and stays at its own place on the
        // board. A connection between two pads of the part has offsets for both ends and travels
        // as a whole.
        const auto pixel_of = [&](const RouteEnd& end, std::optional<Point> offset) {
            return offset ? dragged(*offset) : view_to_screen(end.position);
        };
        view_draw_outline_at(shape, pointer);
        for (const auto& [hit, offset] : move.points())
            rb_draw_vertex_drag(picked_item(hit), hit.point, dragged(offset));
        for (const auto& [index, offset_a, offset_b] : move.routes()) {
            graf_move(pixel_of(board.routes()[index].a, offset_a));
            graf_draw(pixel_of(board.routes()[index].b, offset_b));
        }
    };
}

void art_draw_part_label(const PartRecord& part, ColourIndex colour)
{
    if (ui_active_view().GetShowPartLabels())
        view_draw_part_label(part, colour);
}

bool art_place_part(ArtEditor& editor, PartMove& move, const PartRecord& part, Point position)
{
    // A copy, since placing changes the part that `part` refers to.
    const PartRecord before = part; // NOLINT(performance-unnecessary-copy-initialization)
    // On a refusal nothing has been drawn yet, so the caller can go on with the same move.
    if (!move.place_at(position))
        return false;
    // The old label is painted out in black from the copy, at the old position. This has to come
    // before the changes are shown, or the black could cut into new drawing.
    art_draw_part_label(before, mod_colours().black);
    editor.show_changes();
    art_draw_part_label(part, mod_colours().green);
    return true;
}

// A plain move goes straight to the drag. A turn is first tried on the spot and is finished if it
// fits; otherwise the turned part is dragged to a new place. A fixed part is refused before a
// PartMove is made.
Command reposition(ArtEditor& editor, PartRecord& part, PartTurn turn)
{
    if (part.fixed) {
        refuse("Component Fixed");
        return Command::none;
    }

    // The turn is part of the move, so the try on the spot and a later drag both use the turned
    // shape.
    PartMove move{editor.board, part, turn};
    if (turn == PartTurn::none) {
        ui_show_prompt("Select new position for part");
    } else {
        if (art_place_part(editor, move, part, part.position))
            return Command::none;
        ui_show_prompt("Confict with existing artwork. Choose new position");
        graf_bell();
    }

    const ViewInput input = view_wait_input(art_drag_part_callback(editor.board, move));
    // Input other than a left click gives the move up without a message. A refused place also ends
    // it, and the part has to be picked again.
    if (input.left() && !art_place_part(editor, move, part, input.at)) {
        graf_bell();
        refuse("Cannot move part onto existing artwork!");
    }
    return input.command;
}

Command reposition_each_part(ArtEditor& editor, std::string_view prompt, PartTurn turn)
{
    return for_each_pick(
        prompt, [&](Point at) { return art_pick_part(editor.board, at); },
        [&](PartRecord& part) { return reposition(editor, part, turn); });
}

Command move_part(ArtEditor& editor)
{
    return reposition_each_part(editor, "Select datum of part to be moved", PartTurn::none);
}

Command rotate_part(ArtEditor& editor)
{
    return reposition_each_part(editor, "Select datum of part to be rotated", PartTurn::quarter);
}

const PartRecord* art_pick_part_from_list(const ArtBoard& board)
{
    CComboPickDialog dialog{.caption = "Go to part", .ok_text = "Goto"};
    for (const PartRecord& part : board.parts())
        dialog.items.push_back(job_part_ref_text(job_parameters().prefixes, part.ref));
    const auto choice = dialog.run();
    // Null when the dialog ends without a choice, which art_goto_part takes as giving up.
    return choice ? art_find_part(board, *choice) : nullptr;
}

void art_show_part_outline(const ArtBoard& board, const PartRecord& part)
{
    const OutlineRecord* outline = board.outline_of(part);
    if (!outline)
        return;
    const DrawStateScope pen;
    // Both scopes are named variables so that they last until the items are drawn.
    const ScopedDrawStyle thin{{}};
    graf_select_colour(mod_colours().green);
    // Parts on the mirrored side are told apart by a dashed outline.
    graf_set_dash(part.mirrored());
    view_draw_items(silk_outline_items(part, *outline));
}

Command art_goto_part(ArtEditor& editor)
{
    ui_show_prompt("Select part from list, then \"Goto\"");
    const PartRecord* part = art_pick_part_from_list(editor.board);
    if (!part)
        return Command::none;

    // The foreground keeps the plain pointer to the part, so it must be cleared before the parts
    // can change. That is why the command is held in `next` and returned after the clearing.
    editor.foreground = [&editor, part] { art_show_part_outline(editor.board, *part); };
    view_pan_to(part->position);
    const Command next = wait_for_command();
    editor.clear_foreground();
    return next;
}

} // namespace

Command art_parts_mode(ArtEditor& editor)
{
    return run_group({
        {Command::art_part_move, "PARTS:MOVE", editor.runs(move_part)},
        {Command::art_part_rotate, "PARTS:ROTATE", editor.runs(rotate_part)},
        {Command::art_part_goto, "PARTS:FIND", editor.runs(art_goto_part)},
    });
}

} // namespace tessel
