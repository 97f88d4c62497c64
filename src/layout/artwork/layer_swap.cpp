#include "layout/artwork/layer_swap.h"

#include "database/copper.h"
#include "database/job.h"
#include "editing/vertex_edit.h"
#include "geometry/copper_overlap.h"
#include "layout/artwork/art_picking.h"
#include "layout/artwork/track_edits.h"

#include <algorithm>
#include <array>
#include <optional>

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

bool is_track_or_pad(ItemKind kind)
{
    return is_track(kind) || is_pad(kind);
}

bool is_heat_relief(ItemKind kind)
{
    return kind == ItemKind::heat_relief;
}

bool is_pad_other_than_via(const Item& item)
{
    return is_pad(item.kind) && item.pad_style() != PadStyle{ItemKind::round_pad, via_size_index};
}

/// Whether `at` lies inside such a pad of the layer. Autorouters often end a track inside a pad without
/// sharing its point, and that track belongs to the pad all the same.
bool lies_on_pad(int layer, Point at)
{
    const SizesTable& sizes = job_parameters().sizes;
    const CopperPrimitive spot{.a = at, .b = at, .centre = at, .width = 0};
    const auto covers_spot = [&](const CopperPrimitive& copper) { return geo_copper_overlaps(spot, copper); };
    return std::ranges::any_of(items(art_layer_block(layer)), [&](const Item& item) {
        return is_pad_other_than_via(item) && std::ranges::any_of(item_copper(item, sizes), covers_spot);
    });
}

PickHits track_ends_at(int layer, Point at)
{
    PickHits ends = art_collect_at_point(layer, at, is_track);
    std::erase_if(ends, std::not_fn(pick_is_end_vertex));
    return ends;
}

/// Whether a track of the net has its centre line running exactly through `at`, as at a T-junction.
bool track_runs_through(int layer, Point at, int net_code)
{
    const SizesTable& sizes = job_parameters().sizes;
    const CopperPrimitive spot{.a = at, .b = at, .centre = at};
    const auto meets_spot = [&](CopperPrimitive line) {
        line.width = 0;
        return geo_copper_overlaps(spot, line);
    };
    return std::ranges::any_of(items(art_layer_block(layer)), [&](const Item& item) {
        return is_track(item.kind) && item.net_code == net_code &&
               std::ranges::any_of(item_copper(item, sizes), meets_spot);
    });
}

/// Only copper with a point exactly on the junction counts. Copper that merely comes near may belong to the
/// same net or to another: a via kept for it would stay behind when the segment is swapped back, and could
/// short two nets. A via that is there already may serve any such point. A new one is only for what the
/// segment was joined to on its old layer, a track of its net that it met there at a T included, and for the
/// ends of other tracks.
bool layer_needs_via(const Swap& swap, const Junction& junction, int layer)
{
    const auto has = [&](KindTest wanted) {
        return !art_collect_at_point(layer, junction.at, wanted).empty();
    };
    if (junction.has_via && has(is_heat_relief))
        return true;
    if (layer == swap.target_layer)
        return false;
    if (!junction.has_via && layer == swap.source_layer &&
        track_runs_through(layer, junction.at, swap.header.net_code))
        return true;
    if (junction.has_via || layer == swap.source_layer)
        return has(is_track_or_pad);
    return !track_ends_at(layer, junction.at).empty();
}

Junction survey_junction(const Swap& swap, Point at)
{
    // A drilled pad joins the layers wherever the end lies on it: a via there would only drill into it.
    Junction junction{
        .at = at,
        .on_drilled_pad = lies_on_pad(drilled_layer, at),
        .has_via = std::ranges::any_of(art_collect_at_point(drilled_layer, at, is_pad), art_is_via_point),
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

/// True when it adds one.
bool settle_via(ArtBoard& board, const Junction& junction, const ItemHeader& like)
{
    if (!junction.needs_via)
        remove_vias(board, junction.at);
    else if (!junction.has_via)
        art_add_via(board, junction.at, like);
    return junction.needs_via && !junction.has_via;
}

bool is_conductor(ItemKind kind)
{
    return is_track(kind) || is_pad(kind) || is_fill(kind);
}

bool is_via_at(const Item& item, Point at)
{
    return item.pad_style() == PadStyle{ItemKind::round_pad, via_size_index} &&
           std::ranges::find(item.points, at) != item.points.end();
}

bool overlaps(const std::vector<CopperPrimitive>& these, const std::vector<CopperPrimitive>& those)
{
    return std::ranges::any_of(these, [&](const CopperPrimitive& one) {
        return std::ranges::any_of(
            those, [&](const CopperPrimitive& other) { return geo_copper_overlaps(one, other); });
    });
}

/// The copper of a pad has a half length in whole thou, so a pad of an odd length reaches up to half a thou
/// beyond it: a via that comes that near may touch the pad.
constexpr double pad_rounding = 0.5;

bool comes_near(const std::vector<CopperPrimitive>& these, const std::vector<CopperPrimitive>& those)
{
    return std::ranges::any_of(these, [&](const CopperPrimitive& one) {
        return std::ranges::any_of(those, [&](const CopperPrimitive& other) {
            const double gap = geo_copper_gap(one, other);
            return gap == 0 || (other.shape == CopperShape::bar && gap <= pad_rounding);
        });
    });
}

struct LaidCopper {
    int layer = 0;
    int net_code = 0;
    std::vector<CopperPrimitive> shapes{};
};

bool share_a_layer(int one, int other)
{
    return one == other || one == drilled_layer || other == drilled_layer;
}

bool touches(const LaidCopper& one, const LaidCopper& other)
{
    return share_a_layer(one.layer, other.layer) && overlaps(one.shapes, other.shapes);
}

/// Copper of the copper layers, the drilled pads included, but not the vias at `but_vias_at`.
std::vector<LaidCopper> conductors(std::optional<Point> but_vias_at = {})
{
    const SizesTable& sizes = job_parameters().sizes;
    std::vector<LaidCopper> copper;
    for (int layer = drilled_layer; layer < layer_count; ++layer) {
        if (art_is_silk_layer(layer))
            continue;
        for (const Item& item : items(art_layer_block(layer))) {
            if (is_conductor(item.kind) && !(but_vias_at && is_via_at(item, *but_vias_at)))
                copper.push_back({layer, item.net_code, item_copper(item, sizes)});
        }
    }
    return copper;
}

/// Whether a via there would meet copper of another net on a copper layer. Copper of no net, such as the
/// pads of parts, may belong to any. The via may only meet such copper where copper of the board as it was
/// `before` the swap joins it to what the via's point lies on, or where copper of the via's own net, and of
/// no other, touched it `before`. New copper can't vouch for a pad: two new vias of one net side by side
/// would take a pad between them into that net, and so would the segment laid across it.
bool via_meets_other_net(Point at, int net_code, const std::vector<LaidCopper>& before)
{
    const std::vector<LaidCopper> copper = conductors(at);
    const LaidCopper via{drilled_layer, net_code,
                         item_copper(make_via(at, net_code), job_parameters().sizes)};
    const LaidCopper spot{drilled_layer, net_code, {{.a = at, .b = at, .centre = at}}};
    const auto belongs_to_the_via = [&](const LaidCopper& netless) {
        const auto joined_at_point = [&](const LaidCopper& other) {
            return touches(spot, other) && touches(netless, other);
        };
        if (std::ranges::any_of(before, joined_at_point))
            return true;
        bool own_net_seen = false;
        for (const LaidCopper& other : before) {
            if (other.net_code == 0 || !touches(netless, other))
                continue;
            if (other.net_code != net_code)
                return false;
            own_net_seen = true;
        }
        return own_net_seen;
    };
    return std::ranges::any_of(copper, [&](const LaidCopper& other) {
        if (!share_a_layer(via.layer, other.layer) || !comes_near(via.shapes, other.shapes))
            return false;
        if (other.net_code != 0 && net_code != 0)
            return other.net_code != net_code;
        return !belongs_to_the_via(other);
    });
}

/// False when none of the tracks has room. Only one takes the segment: two would lay it twice over, and
/// swapping it back would not give the one track that was there.
bool extend_a_track(ArtBoard& board, const PickHits& ends, const TrackSection& onward)
{
    for (const PickHit& end : ends) {
        if (picked_item(end).point_count() >= max_item_points)
            continue;
        board.edit(end, [&](Item& track) {
            art_extend_track_end(track, art_end_of(end), onward.to, onward.bulge);
            geo_arc_to_track(track);
        });
        return true;
    }
    return false;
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
        return extend_a_track(board, to.target_track_ends, swap.section.reversed());
    if (to.ends_the_track())
        return extend_a_track(board, from.target_track_ends, swap.section);
    return join_one_pair(board, swap, from, to);
}

/// Returns where it added vias.
std::vector<Point> art_lay_swapped_segment(ArtBoard& board, const Swap& swap)
{
    const Junction from = survey_junction(swap, swap.section.from);
    const Junction to = survey_junction(swap, swap.section.to);
    if (!merge_into_target_tracks(board, swap, from, to))
        art_add_track(board, swap.target_layer, swap.section, swap.header);
    std::vector<Point> new_vias;
    for (const Junction* junction : {&from, &to}) {
        if (settle_via(board, *junction, swap.header))
            new_vias.push_back(junction->at);
    }
    return new_vias;
}

bool can_be_swapped(const Swap& swap)
{
    // On the new layer such a pad would take the segment, and the via beside it, into whatever net it has.
    const auto held_by_surface_pad = [&](Point end) {
        return std::ranges::any_of(std::array{swap.source_layer, swap.target_layer}, [&](int layer) {
            return layer != drilled_layer && lies_on_pad(layer, end);
        });
    };
    return is_track(swap.header.kind) && swap.source_layer != swap.target_layer &&
           swap.section.from != swap.section.to && !held_by_surface_pad(swap.section.from) &&
           !held_by_surface_pad(swap.section.to);
}

} // namespace

SwapResult art_swap_segment(ArtBoard& board, const PickHit& section, int target_layer)
{
    Swap swap{art_section_at(section), picked_item(section).header(), art_layer_of(section), target_layer};
    if (!can_be_swapped(swap))
        return SwapResult::left_alone;
    // Whether the segment needs a via can only be seen once it is gone from its layer, and a via that would
    // short two nets undoes the swap.
    const std::vector<LaidCopper> before = conductors();
    const bool swapped = board.try_edit([&] {
        // Tracks that run on top of each other look like one, so all of them go.
        while (const auto copy = art_find_section(swap.source_layer, swap.section)) {
            swap.header.size_index = picked_item(*copy).size_index;
            art_cut_section(board, *copy);
        }
        return std::ranges::none_of(art_lay_swapped_segment(board, swap), [&](Point via) {
            return via_meets_other_net(via, swap.header.net_code, before);
        });
    });
    return swapped ? SwapResult::swapped : SwapResult::via_would_short;
}

} // namespace tessel
