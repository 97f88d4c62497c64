/*
 * Shows a part's outline, pads and dynamic links at the pointer while the view waits for input.
 * lay_drag_part keeps the part and its orientation in editor.drag for the length of that wait. The
 * callback from lay_drag_feedback holds lists built for one orientation, so lay_key_rotate changes
 * editor.drag and then installs a fresh callback.
 */
#include "layout/placement/ui/drag.h"

#include "editing/ui/bands.h"
#include "editing/ui/item_drawing.h"
#include "editing/ui/view.h"
#include "layout/placement/part_edits.h"
#include "layout/placement/rats_nest.h"
#include "platform/interval_timer.h"
#include "platform/scope_exit.h"
#include "shell/view.h"

namespace tessel::placement {
namespace {

constexpr int tenths_between_warnings = 5;

ItemList lay_make_drag_pads(const OutlineRecord& outline, Orientation orientation)
{
    // Only an odd number of quarter turns exchanges the pad kind; the offset is turned in either
    // case.
    const bool across = orientation_turns(orientation) % 2 != 0;
    ItemList pads;
    for (const OutlinePad& pad : outline.pads)
        pads.push_back(make_pad(across ? quarter_turned(pad.style.kind) : pad.style.kind,
                                pad.style.size_index, geo_orient_offset({}, pad.offset, orientation)));
    return pads;
}

BandCallback lay_drag_feedback(const PlacementEditor& editor)
{
    // The caller must have set editor.drag, which is read here without a test.
    const auto [part, orientation] = *editor.drag;
    const ItemList outline = lay_part_graphics(editor.state, part, {}, orientation);
    const ItemList pads = lay_make_drag_pads(editor.state.outline_of(part), orientation);
    const DynamicLinks links{editor.state, part, orientation};
    const bool links_fit = links.fit(editor.colours.max_dynamic_links);

    // The lists are captured by copy because the callback runs after this function has returned.
    // It is mutable so that the timer can remember when it last warned.
    return [=, warning = IntervalTimer{tenths_between_warnings}](bool, Point pixel) mutable {
        view_draw_outline_at(outline, pixel);
        if (ui_active_view().GetShowPartPads())
            view_draw_outline_at(pads, pixel);
        if (links_fit) {
            for (const Link& link : links.at(view_px_to_world(pixel)))
                view_draw_line(link.from, link.to);
        } else if (warning.due()) {
            ui_show_prompt("Net too large for dynamic reconnect!");
        }
    };
}

} // namespace

Drop lay_drag_part(PlacementEditor& editor, int part, Orientation orientation)
{
    const ScopedValue dragging{editor.drag, std::optional{Drag{part, orientation}}};
    const ViewInput input = view_wait_input(lay_drag_feedback(editor));
    // The orientation is read back while `dragging` is still in scope, so it includes the turns
    // that lay_key_rotate made during the wait.
    return {input, editor.drag->orientation};
}

void lay_key_rotate(PlacementEditor& editor)
{
    if (!editor.drag)
        return;
    editor.drag->orientation = lay_turned(editor.drag->orientation);
    rb_set_shape(lay_drag_feedback(editor));
}

} // namespace tessel::placement
