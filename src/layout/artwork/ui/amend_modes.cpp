// The Amend menu: changing pads and tracks point by point, on the layers of the left bar.
#include "database/item_edit.h"
#include "editing/ui/bands.h"
#include "editing/ui/item_editing.h"
#include "layout/artwork/track_edits.h"
#include "layout/artwork/ui/edit_bars.h"
#include "layout/artwork/ui/groups.h"
#include "platform/text.h"

namespace tessel {
namespace {

std::optional<PickHit> pad_at(Point at)
{
    return pick_vertex(art_layer_block(art_bar_pad_layer()), at, PickKinds::pads);
}

std::optional<PickHit> track_vertex_at(Point at)
{
    return pick_vertex(art_layer_block(art_bar_track_layer()), at, PickKinds::lines);
}

std::optional<PickHit> track_end_at(Point at)
{
    const auto hit = track_vertex_at(at);
    // An inner point or an item that is no track counts as a miss, so callers can rely on the hit
    // being at an end.
    return hit && is_track(picked_item(*hit).kind) && pick_is_end_vertex(*hit) ? hit : std::nullopt;
}

std::optional<PickHit> track_section_at(Point at)
{
    return pick_segment(art_layer_block(art_bar_track_layer()), at);
}

std::optional<PickHit> node_at(Point at)
{
    return art_pick_node(art_bar_track_layer(), art_bar_pad_layer(), at);
}

void show_size_in_bar(const Item& item)
{
    // Makes the size of the picked item the current one, which later commands that read the bar
    // will use too.
    if (is_any_pad(item.kind))
        art_bar_set_pad_size(item.size_index);
    else
        art_bar_set_track_size(item.size_index);
}

Command move_point(ArtEditor& editor)
{
    // The size and the prompt are shown before the edit, which then waits for the second click.
    const auto move = [](const PickHit& node) {
        show_size_in_bar(picked_item(node));
        ui_show_prompt("Click at new location");
        return item_move_vertex(node);
    };
    // Pads and tracks are both candidates here, on the two layers set in the left bar.
    return for_each_pick("Select a pad or track node to be moved", node_at, editor.shown(move));
}

Command add_point(ArtEditor& editor)
{
    const auto add = [](const PickHit& section) {
        show_size_in_bar(picked_item(section));
        ui_show_prompt("Click at location for new point");
        return item_insert_vertex(section);
    };
    return for_each_pick("Select a track", track_section_at, editor.shown(add));
}

Command delete_point(ArtEditor& editor)
{
    return for_each_pick("Click on track points to be deleted", track_vertex_at,
                         editor.shown(item_delete_vertex));
}

// Adds a segment per left click until another input arrives, whose command is handed back for the
// caller to act on. It also stops, with no command, once the item takes no more points.
Command art_extend_track(ArtEditor& editor, const PickHit& picked)
{
    // The end is followed in a variable, since the hit keeps its old point index. After a click at
    // the end of a track with points 0 to 2, the last point is 3 while the hit still says 2.
    for (Point end = picked_point(picked); item_takes_vertex(picked_item(picked));) {
        const ViewInput input = view_wait_input(rb_line(end));
        if (!input.left())
            return input.command;
        end = input.at;
        // The unchanged hit still tells the right end. At the first end new points go in at index
        // 0, which the hit keeps naming; at the last end its index stays above 0.
        editor.board.edit(picked, [&](Item& track) { art_extend_track_end(track, art_end_of(picked), end); });
        editor.show_changes();
    }
    return Command::none;
}

Command extend_track(ArtEditor& editor)
{
    // Not wrapped in `shown`, because the extension draws each segment itself before it waits for
    // the next click.
    return for_each_pick("Click on the end of a track to extend it", track_end_at,
                         [&](const PickHit& end) { return art_extend_track(editor, end); });
}

Command adjust_arc(ArtEditor& editor)
{
    // Does its own picking, so a click beside the tracks ends quietly with no command and the user
    // can click again.
    const auto adjust = [](Point at) {
        const auto section = track_section_at(at);
        if (!section)
            return Command::none;
        ui_show_prompt("Click to set new curvature");
        return rb_adjust_arc(*section);
    };
    return for_each_click("Select a line or arc section", editor.shown(adjust));
}

Command delete_pad(ArtEditor& editor)
{
    return for_each_pick("Click on pads to delete them", pad_at, editor.shown(item_delete_vertex));
}

Command delete_track(ArtEditor& editor)
{
    // Any point of the track will do for the pick, as the edit is handed the hit for the item and
    // not for a segment.
    return for_each_pick("Click on tracks to delete them", track_vertex_at,
                         editor.shown(item_delete_with_redraw));
}

std::string size_text(const PickHit& hit)
{
    const Item& item = picked_item(hit);
    // A pad of size 4 on layer 1 gives "Pad, layer 1 size 4". The size is the index, not a length.
    return strprintf(is_any_pad(item.kind) ? "Pad, layer %d size %d" : "Track, layer %d size %d",
                     art_layer_of(hit), item.size_index);
}

// Changes nothing on the board, so it needs neither the editor nor a redraw.
Command show_size()
{
    ui_show_prompt("Click on pads and tracks to show their sizes");
    return for_each_click([](Point at) {
        // Pads are tried first, so where a pad and a track share a spot the pad is reported.
        if (const auto pad = pad_at(at))
            return ui_show_prompt(size_text(*pad));
        if (const auto track = track_vertex_at(at))
            return ui_show_prompt(size_text(*track));
        // On a miss the last answer is wiped, so that it is not taken for this click's.
        ui_show_prompt({});
        graf_bell();
    });
}

// Takes the bar's getter instead of a value, so that a size changed in the bar between two clicks
// counts from the next click on. The getter is copied into the step, which outlives this call; the
// editor must outlive the step.
auto resize_to(ArtEditor& editor, int (*size_index)())
{
    return editor.shown([&editor, size_index](const PickHit& hit) {
        editor.board.edit(hit, [&](Item& item) { item.size_index = size_index(); });
    });
}

Command reset_pad_size(ArtEditor& editor)
{
    return for_each_pick("Click on pads to reset their size", pad_at, resize_to(editor, art_bar_pad_size));
}

Command reset_track_size(ArtEditor& editor)
{
    return for_each_pick("Click on tracks to reset their size", track_vertex_at,
                         resize_to(editor, art_bar_track_size));
}

} // namespace

Command art_amend_mode(ArtEditor& editor)
{
    // `runs` binds the editor to the modes that take it. `show_size` takes none and goes in as it
    // is.
    return run_group({
        {Command::amend_move_point, "AMEND:MOVPNT", editor.runs(move_point)},
        {Command::amend_add_point, "AMEND:ADDPNT", editor.runs(add_point)},
        {Command::amend_delete_point, "AMEND:DELPNT", editor.runs(delete_point)},
        {Command::amend_extend_track, "AMEND:EXTEND", editor.runs(extend_track)},
        {Command::amend_adjust_arc, "AMEND:ARCADJ", editor.runs(adjust_arc)},
        {Command::amend_delete_pad, "AMEND:DELPAD", editor.runs(delete_pad)},
        {Command::amend_delete_track, "AMEND:DELTRK", editor.runs(delete_track)},
        {Command::amend_show_size, "AMEND:SHOWSZ", show_size},
        {Command::amend_reset_pad_size, "AMEND:SETPADSIZ", editor.runs(reset_pad_size)},
        {Command::amend_reset_track_size, "AMEND:SETTKSIZ", editor.runs(reset_track_size)},
    });
}

} // namespace tessel
