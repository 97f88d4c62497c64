// The Enter menu: adding pads, vias and tracks with the layers and sizes of the left bar.
#include "editing/ui/item_drawing.h"
#include "editing/ui/shape_entry.h"
#include "layout/artwork/pad_entry.h"
#include "layout/artwork/ui/edit_bars.h"
#include "layout/artwork/ui/groups.h"

namespace tessel {
namespace {

constexpr int signal_track_size = 4;

// Reads the bar at each click, so a layer, size or style changed between two clicks counts for the
// next pad.
void place_pad_at(Point at)
{
    const int layer = art_bar_pad_layer();
    // The kind is first fitted to the layer and written back to the bar. The pad is then made from
    // the bar's value, so what is placed and what the bar shows agree.
    art_bar_set_pad_kind(art_pad_kind_for_layer(art_bar_pad_kind(), layer));
    view_add_item(art_layer_block(layer), make_pad(art_bar_pad_kind(), art_bar_pad_size(), at));
}

Command add_pads()
{
    return for_each_click("Select position for new pad", place_pad_at);
}

Command add_vias()
{
    // A via is a pad with these three settings. They stay in the bar afterwards, so a following
    // pad command starts from them.
    art_bar_set_pad_layer(drilled_layer);
    art_bar_set_pad_size(via_size_index);
    art_bar_set_pad_kind(ItemKind::round_pad);
    return for_each_click("Select position for new via", place_pad_at);
}

EntryTarget track_target()
{
    // Passes functions and not values, so the entry can ask the bar for the layer and size when it
    // needs them.
    return {.block = [] { return art_layer_block(art_bar_track_layer()); }, .size_index = art_bar_track_size};
}

Command add_tracks()
{
    return rb_enter_polyline(track_target());
}

Command add_arc_tracks()
{
    return rb_enter_arc(track_target());
}

Command add_signal()
{
    // Sets the bar before the entry starts, since `track_target` takes the size from there. The
    // size remains set for later tracks.
    art_bar_set_track_size(signal_track_size);
    return add_tracks();
}

} // namespace

Command art_enter_mode()
{
    return run_group({
        {Command::enter_pads, "ENTER:PADS", add_pads},
        {Command::enter_vias, "ENTER:VIA", add_vias},
        {Command::enter_tracks, "ENTER:TRACKS", add_tracks},
        {Command::enter_arc_tracks, "ENTER:ARCTRK", add_arc_tracks},
        {Command::enter_signal, "ENTER:TRACKS", add_signal},
    });
}

} // namespace tessel
