/*
 * Builds changed tracks as copies and then has the board edit, add or remove items, so that the
 * board sees each change. A section is named by the index of its starting point, and a bulge
 * belongs to the point where its segment starts. Cutting, reversing and joining must therefore
 * keep bulges with their segments, and a track's last point carries none that matters. Hits hold
 * item indices, so they hold good only until items before them are removed.
 */
#include "layout/artwork/track_edits.h"

#include "editing/vertex_edit.h"

#include <algorithm>

namespace tessel {
namespace {

/// The points from `first` to `last` as a track of their own.
Item piece_of(const Item& track, int first, int last)
{
    Item piece{track.header()};
    // The last point starts no segment in the piece, so its bulge becomes 0 even if the track went
    // on from there.
    for (int point = first; point <= last; ++point)
        piece.append_point(track.points[point], point < last ? track.bulge(point) : 0);
    return piece;
}

Item reversed(const Item& track)
{
    Item result{track.header()};
    // A segment walked backwards starts at its other end and curves the other way. Points A, B, C
    // with bulges 5, -2, 0 become C, B, A with 2, -5, 0.
    for (int point = track.point_count() - 1; point >= 0; --point)
        result.append_point(track.points[point], point > 0 ? -track.bulge(point - 1) : 0);
    return result;
}

} // namespace

TrackSection art_section_at(const PickHit& hit)
{
    const Item& track = picked_item(hit);
    // The hit must not be on the last point, which has no point after it.
    return {track.points[hit.point], track.points[hit.point + 1], track.bulge(hit.point)};
}

std::optional<PickHit> art_find_section(int layer, const TrackSection& section)
{
    const ItemList& list = items(art_layer_block(layer));
    for (int index = 0; index < std::ssize(list); ++index) {
        if (!is_track(list[index].kind))
            continue;
        for (int point = 0; point + 1 < list[index].point_count(); ++point) {
            const PickHit hit{art_layer_block(layer), index, point};
            if (const TrackSection found = art_section_at(hit);
                found == section || found == section.reversed())
                return hit;
        }
    }
    return std::nullopt;
}

void art_cut_section(ArtBoard& board, const PickHit& section)
{
    // Both pieces are copied before the board changes the track. Cutting section 1 of a track with
    // points 0 to 3 leaves 0-1 and 2-3; cutting section 0 leaves a single point in front, which is
    // dropped.
    const Item& track = picked_item(section);
    const Item before = piece_of(track, 0, section.point);
    const Item after = piece_of(track, section.point + 1, track.point_count() - 1);
    const bool keeps_before = before.point_count() > 1;
    const bool keeps_after = after.point_count() > 1;

    if (!keeps_before && !keeps_after)
        return board.remove(section);
    // One piece stays in the old item's place, and a second one becomes a new item with the same
    // header.
    board.edit(section, [&](Item& item) { item = keeps_before ? before : after; });
    if (keeps_before && keeps_after)
        board.add(art_layer_of(section), after);
}

void art_add_track(ArtBoard& board, int layer, const TrackSection& section, const ItemHeader& like)
{
    Item track{like, {section.from, section.to}};
    track.kind = section.bulge != 0 ? ItemKind::arc_track : ItemKind::track;
    track.set_bulge(0, section.bulge);
    board.add(layer, std::move(track));
}

void art_add_via(ArtBoard& board, Point at, const ItemHeader& like)
{
    Item via{like, {at}};
    via.kind = ItemKind::round_pad;
    via.size_index = via_size_index;
    board.add(drilled_layer, std::move(via));
}

void art_extend_track_end(Item& track, TrackEnd end, Point to, int32_t bulge)
{
    if (bulge != 0)
        geo_track_to_arc(track);
    if (end == TrackEnd::first) {
        // The new segment runs from `to` towards the old first point, against the direction that
        // the bulge is meant in, hence the sign.
        track.insert_point(0, to, -bulge);
    } else {
        // The bulge goes on the old last point, so it must be set before the append makes another
        // point the last.
        track.set_bulge(track.point_count() - 1, bulge);
        track.append_point(to);
    }
}

void art_join_tracks(ArtBoard& board, const PickHit& first_end, const PickHit& second_end, int32_t bulge,
                     const ItemHeader& like)
{
    // Turns the tracks so that the first one ends at the joint and the second one starts there.
    const auto with_joint_as = [](TrackEnd end, const PickHit& joint) {
        return art_end_of(joint) == end ? picked_item(joint) : reversed(picked_item(joint));
    };
    const Item first = with_joint_as(TrackEnd::last, first_end);
    const Item second = with_joint_as(TrackEnd::first, second_end);
    const bool curved = bulge != 0 || first.kind == ItemKind::arc_track || second.kind == ItemKind::arc_track;

    Item joined{like};
    joined.kind = curved ? ItemKind::arc_track : ItemKind::track;
    joined.size_index = first.size_index;
    for (const Item* part : {&first, &second}) {
        for (int point = 0; point < part->point_count(); ++point)
            joined.append_point(part->points[point], part->bulge(point));
    }
    // The first track's last point, copied with its own bulge, now starts the new segment. With 3
    // points in the first track this is point 2.
    joined.set_bulge(first.point_count() - 1, bulge);

    // Both tracks are already copied. The one with the higher index goes first, as removing the
    // lower one would shift it. The hits must be on two different items.
    const auto [earlier, later] = std::ranges::minmax(first_end, second_end, {}, &PickHit::item);
    board.remove(later);
    board.remove(earlier);
    board.add(art_layer_of(first_end), std::move(joined));
}

} // namespace tessel
