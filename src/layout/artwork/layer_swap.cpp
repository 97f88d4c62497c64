#include "layout/artwork/layer_swap.h"

#include "database/copper.h"
#include "database/job.h"
#include "editing/vertex_edit.h"
#include "geometry/copper_overlap.h"
#include "layout/artwork/art_picking.h"
#include "layout/artwork/track_edits.h"

#include <algorithm>

namespace tessel {
namespace {

struct Swap {
    TrackSection section;
    ItemHeader header;
    int source_layer;
    int target_layer;
};

/// What one end of the segment meets, once the segment has been cut out of its old layer.
struct Junction {
    Point at{};
    bool on_drilled_pad = false;
    bool has_via = false;
    bool needs_via = false;
    PickHits target_track_ends{};

    /// Otherwise the copper runs on through the junction in one item.
    bool ends_the_track() const { return on_drilled_pad || needs_via || target_track_ends.empty(); }
};

bool is_conductor(const Item& item)
{
    return is_track(item.kind) || is_fill(item.kind) || is_pad(item.kind);
}

bool is_pad_other_than_via(const Item& item)
{
    return is_pad(item.kind) && item.pad_style() != PadStyle{ItemKind::round_pad, via_size_index};
}

/// Whether the segment's round end at `at` meets such an item of the layer. Autorouters often end a track
/// inside a pad or on another track without sharing a point with it.
bool end_touches(const Swap& swap, Point at, int layer, bool (*wanted)(const Item&))
{
    const SizesTable& sizes = job_parameters().sizes;
    const CopperPrimitive end{.a = at, .b = at, .centre = at, .width = sizes[swap.header.size_index].track};
    const auto touches = [&](const CopperPrimitive& copper) { return geo_copper_overlaps(end, copper); };
    return std::ranges::any_of(items(art_layer_block(layer)), [&](const Item& item) {
        return wanted(item) && std::ranges::any_of(item_copper(item, sizes), touches);
    });
}

bool is_heat_relief(ItemKind kind)
{
    return kind == ItemKind::heat_relief;
}

PickHits track_ends_at(int layer, Point at)
{
    PickHits ends = art_collect_at_point(layer, at, is_track);
    std::erase_if(ends, std::not_fn(pick_is_end_vertex));
    return ends;
}

/// A via that is there already may serve any copper on it. A new one is only for what the segment was joined
/// to on its old layer, and for the ends of other tracks.
bool layer_needs_via(const Swap& swap, const Junction& junction, int layer)
{
    if (junction.has_via && !art_collect_at_point(layer, junction.at, is_heat_relief).empty())
        return true;
    if (layer == swap.target_layer)
        return false;
    if (junction.has_via || layer == swap.source_layer)
        return end_touches(swap, junction.at, layer, is_conductor);
    return !track_ends_at(layer, junction.at).empty();
}

Junction survey_junction(const Swap& swap, Point at)
{
    const PickHits drilled_pads = art_collect_at_point(drilled_layer, at, is_pad);
    Junction junction{
        .at = at,
        .on_drilled_pad = !std::ranges::all_of(drilled_pads, art_is_via_point),
        .has_via = std::ranges::any_of(drilled_pads, art_is_via_point),
    };
    for (int layer = top_layer; layer < layer_count; ++layer) {
        if (art_is_silk_layer(layer))
            continue;
        if (layer == swap.target_layer)
            junction.target_track_ends = track_ends_at(layer, at);
        if (!junction.on_drilled_pad && layer_needs_via(swap, junction, layer))
            junction.needs_via = true;
    }
    return junction;
}

void remove_vias(ArtBoard& board, Point at)
{
    const PickHits pads = art_collect_at_point(drilled_layer, at, is_pad);
    for (auto last = pads.rbegin(); last != pads.rend(); ++last) {
        const PickHit& pad = *last;
        if (!art_is_via_point(pad))
            continue;
        if (picked_item(pad).point_count() == 1)
            board.remove(pad);
        else
            board.edit(pad, [&](Item& vias) { vias.erase_point(pad.point); });
    }
}

void settle_via(ArtBoard& board, const Junction& junction, const ItemHeader& like)
{
    if (!junction.needs_via)
        remove_vias(board, junction.at);
    else if (!junction.has_via)
        art_add_via(board, junction.at, like);
}

/// False when none of the tracks has room.
bool extend_tracks(ArtBoard& board, const PickHits& ends, const TrackSection& onward)
{
    bool extended = false;
    for (const PickHit& end : ends) {
        if (picked_item(end).point_count() >= max_item_points)
            continue;
        board.edit(end, [&](Item& track) {
            art_extend_track_end(track, art_end_of(end), onward.to, onward.bulge);
            geo_arc_to_track(track);
        });
        extended = true;
    }
    return extended;
}

/// False when no two different tracks fit into one item.
bool join_one_pair(ArtBoard& board, const Swap& swap, const Junction& from, const Junction& to)
{
    for (const PickHit& first : from.target_track_ends) {
        for (const PickHit& second : to.target_track_ends) {
            const int points = picked_item(first).point_count() + picked_item(second).point_count();
            if (first.item != second.item && points <= max_item_points) {
                art_join_tracks(board, first, second, swap.section.bulge, swap.header);
                return true;
            }
        }
    }
    return false;
}

bool merge_into_target_tracks(ArtBoard& board, const Swap& swap, const Junction& from, const Junction& to)
{
    if (from.ends_the_track() && to.ends_the_track())
        return false;
    if (from.ends_the_track())
        return extend_tracks(board, to.target_track_ends, swap.section.reversed());
    if (to.ends_the_track())
        return extend_tracks(board, from.target_track_ends, swap.section);
    return join_one_pair(board, swap, from, to);
}

void art_lay_swapped_segment(ArtBoard& board, const Swap& swap)
{
    const Junction from = survey_junction(swap, swap.section.from);
    const Junction to = survey_junction(swap, swap.section.to);
    if (!merge_into_target_tracks(board, swap, from, to))
        art_add_track(board, swap.target_layer, swap.section, swap.header);
    settle_via(board, from, swap.header);
    settle_via(board, to, swap.header);
}

bool can_be_swapped(const Swap& swap)
{
    const auto held_by_surface_pad = [&](Point end) {
        return swap.source_layer != drilled_layer &&
               end_touches(swap, end, swap.source_layer, is_pad_other_than_via);
    };
    return is_track(swap.header.kind) && swap.source_layer != swap.target_layer &&
           swap.section.from != swap.section.to && !held_by_surface_pad(swap.section.from) &&
           !held_by_surface_pad(swap.section.to);
}

} // namespace

void art_swap_segment(ArtBoard& board, const PickHit& section, int target_layer)
{
    Swap swap{art_section_at(section), picked_item(section).header(), art_layer_of(section), target_layer};
    if (!can_be_swapped(swap))
        return;
    // Tracks that run on top of each other look like one, so all of them go.
    while (const auto copy = art_find_section(swap.source_layer, swap.section)) {
        swap.header.size_index = picked_item(*copy).size_index;
        art_cut_section(board, *copy);
    }
    art_lay_swapped_segment(board, swap);
}

} // namespace tessel
