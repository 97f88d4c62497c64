/*
 * Carries out edits on the one item, point or section that a PickHit names. The interactive ones
 * wait for input with a rubber band or a marked pad, and then erase the old shape, change the data
 * and draw the new shape, in that order, because erasing redraws the item as it stands. The hit
 * holds indices that are looked up again at each step, so they must still fit the block when the
 * edit is applied.
 */
#include "editing/ui/item_editing.h"

#include "database/item_edit.h"
#include "database/job.h"
#include "editing/ui/bands.h"
#include "editing/ui/item_drawing.h"
#include "editing/vertex_edit.h"
#include "geometry/arc.h"
#include "geometry/vector_font.h"
#include "shell/command_wait.h"
#include "shell/module_screen.h"

namespace tessel {
namespace {

/// What an edit at the hit changes in the picture. Erasing the whole of a fill for one of its lines would
/// damage much that lies beneath it.
Item drawn_piece(const PickHit& hit)
{
    const Item& item = picked_item(hit);
    return is_fill(item.kind) ? fill_line_as_track(item, hit.point / 2) : item;
}

BandCallback band_for_moving(const PickHit& hit)
{
    const Item& item = picked_item(hit);
    // Picked at its centre, a circle follows the pointer with its radius fixed; picked elsewhere,
    // its centre stays and the radius changes.
    if (item.kind == ItemKind::circle)
        return hit.point == circle_centre ? rb_circle_of(item.radius()) : rb_circle_about(item.centre());
    // The extent is measured at the origin because only its size matters to the box.
    if (item.kind == ItemKind::text)
        return rb_box(font_text_extent(item.text, {}, item.height, item.rotation).size());
    if (item.kind == ItemKind::part_label) {
        // A label has a placement for each label orientation, and the band must match the one that
        // is drawn.
        const TextPlacement& placement = item.placements[font_label_orient()];
        return rb_box(font_label_extent(item.text, {}, placement.height, placement.rotation).size());
    }
    return rb_vertex_drag({hit});
}

/// A pad has no band; it shows in green while it waits to be moved.
ViewInput wait_with_pad_marked(const PickHit& hit)
{
    view_draw_item_coloured(picked_item(hit), mod_colours().green);
    const ViewInput input = view_wait_input();
    // The mark was drawn on all planes, and erasing under the block's mask could leave parts of
    // the green behind. So it is erased under green's own mask first, and the pad is then drawn
    // again in its block's colour.
    graf_select_plane_colour(mod_colours().green);
    view_erase_item(picked_item(hit));
    view_draw_block_item(hit.block, picked_item(hit));
    return input;
}

void move_picked_point(const PickHit& hit, Point to)
{
    // The move is tried on a copy, so a refused one only rings the bell and leaves both data and
    // picture as they were.
    Item moved = picked_item(hit);
    if (!item_move_point(moved, hit.point, to, job_parameters().auto_45))
        return graf_bell();
    // drawn_piece reads the stored item, so this call must come before the assignment to give the
    // old shape, and the one after it gives the new.
    view_erase_block_item(hit.block, drawn_piece(hit));
    picked_item(hit) = std::move(moved);
    view_draw_block_item(hit.block, drawn_piece(hit));
}

} // namespace

void item_delete_with_redraw(const PickHit& hit)
{
    // Erased while the hit still names the item; after the deletion its indices may stand for
    // something else.
    view_erase_block_item(hit.block, drawn_piece(hit));
    item_fill_delete_line(items(hit.block), hit.item, hit.point / 2);
}

void item_delete_vertex(const PickHit& hit)
{
    if (!item_has_removable_points(picked_item(hit)))
        return;
    view_erase_block_item(hit.block, picked_item(hit));
    // After a true result the hit is not used again, since the item may have gone with its last
    // point.
    if (!item_remove_vertex(items(hit.block), hit.item, hit.point))
        view_draw_block_item(hit.block, picked_item(hit));
}

Command item_insert_vertex(const PickHit& hit)
{
    const Item& item = picked_item(hit);
    // A section runs from the picked point to the next, so the last point starts none: of 4
    // points, only 0 to 2 will do.
    if (!item_takes_vertex(item) || hit.point + 1 >= item.point_count())
        return Command::none;

    // Read before the wait, to be compared with the buttons of the click that ends it. A click
    // with other buttons inserts nothing and is passed back to the caller.
    const int buttons_of_pick = mod_pointer_state().buttons;
    const ViewInput input = view_wait_input(
        rb_two_lines(item.points[hit.point], item.points[hit.point + 1], item_split_bulge(item, hit.point)));
    if (!input.clicked() || input.at.buttons != buttons_of_pick)
        return input.command;

    // A point that would fall on an existing one is refused with the bell, and the item stays as
    // it is.
    if (item_vertex_coincides(picked_item(hit), hit.point, input.at, true))
        graf_bell();
    else
        view_edit_item(hit.block, hit.item,
                       [&](Item& split) { item_split_segment(split, hit.point, input.at); });
    return input.command;
}

Command item_move_vertex(const PickHit& hit)
{
    const ViewInput input =
        is_any_pad(picked_item(hit).kind) ? wait_with_pad_marked(hit) : view_wait_input(band_for_moving(hit));
    if (input.left())
        move_picked_point(hit, input.at);
    return input.command;
}

Command rb_adjust_arc(const PickHit& hit)
{
    if (!is_track(picked_item(hit).kind) || hit.point + 1 >= picked_item(hit).point_count())
        return Command::none;
    // Copies of the section's ends, which serve every later bend; bending changes only the curve
    // between them.
    const Point from = picked_item(hit).points[hit.point];
    const Point to = picked_item(hit).points[hit.point + 1];
    const auto bend = [&](int bulge) {
        view_edit_item(hit.block, hit.item, [&](Item& item) { item_bend_segment(item, hit.point, bulge); });
    };

    ViewInput input = view_wait_input(rb_arc(from, to), Snap::off);
    if (input.left()) {
        bend(geo_chord_offset(from, to, input.at));
        return Command::none;
    }
    // Each right click toggles: a curved section becomes straight, and a straight one a quarter
    // circle. Other input ends the loop, and a left click at this stage bends nothing.
    for (; input.right(); input = view_wait_input(Snap::off))
        bend(picked_item(hit).bulge(hit.point) != 0 ? 0 : geo_quarter_bulge(from, to, input.at));
    return input.command;
}

} // namespace tessel
