#include "layout/artwork/neck.h"

#include "geometry/distance.h"
#include "layout/artwork/track_edits.h"

namespace tessel {
namespace {

/// The part of the section that the neck covers; it has no length when the neck misses the section.
TrackSection clipped(const TrackSection& section, const Neck& neck)
{
    const Box extent = Box::spanning(section.from, section.to);
    if (neck.length <= 0 || (extent.width() != 0 && extent.height() != 0))
        return section;
    const Box window = Box{neck.centre, neck.centre}.grown(neck.length / 2);
    const auto clip = [&](Point end) { return geo_nearest_in_box(extent, geo_nearest_in_box(window, end)); };
    return {clip(section.from), clip(section.to)};
}

/// Gives the stretch its own two vertices in the track, and returns the index of the first. Where the window
/// cuts a track of two points short, its first point is taken twice, so that a dot of the old width stays
/// there.
int insert_ends(Item& track, int point, const TrackSection& stretch)
{
    const bool cut_short = stretch.from != track.points[point] || stretch.to != track.points[point + 1];
    if (stretch.from != track.points[point] || (cut_short && track.point_count() == 2))
        track.insert_point(++point, stretch.from);
    if (stretch.to != track.points[point + 1])
        track.insert_point(point + 1, stretch.to);
    return point;
}

/// False when no track of the neck's size that has room ends where the stretch does.
bool extend_adjoining_neck(ArtBoard& board, int layer, const TrackSection& stretch, int size_index)
{
    const ItemList& list = board.layer(layer);
    for (int index = 0; index < std::ssize(list); ++index) {
        const Item& track = list[index];
        if (track.kind != ItemKind::track || track.size_index != size_index || track.point_count() < 2 ||
            track.point_count() >= max_item_points)
            continue;
        for (const int point : {0, track.point_count() - 1}) {
            const PickHit end{art_layer_block(layer), index, point};
            if (picked_point(end) != stretch.from && picked_point(end) != stretch.to)
                continue;
            const Point far_end = picked_point(end) == stretch.from ? stretch.to : stretch.from;
            board.edit(end, [&](Item& item) { art_extend_track_end(item, art_end_of(end), far_end); });
            return true;
        }
    }
    return false;
}

} // namespace

void art_neck_segment(ArtBoard& board, PickHit section, const Neck& neck)
{
    ItemHeader header = picked_item(section).header();
    const TrackSection stretch = clipped(art_section_at(section), neck);
    if (header.kind != ItemKind::track || stretch.from == stretch.to)
        return;

    // A track that is cut in two always has room for the two new vertices; one that stays whole may not.
    const bool narrow_already = header.size_index == neck.size_index;
    if (narrow_already && picked_item(section).point_count() + 2 > max_item_points)
        return;
    board.edit(section, [&](Item& track) { section.point = insert_ends(track, section.point, stretch); });
    if (narrow_already)
        return;

    art_cut_section(board, section);
    header.size_index = neck.size_index;
    if (!extend_adjoining_neck(board, art_layer_of(section), stretch, neck.size_index))
        art_add_track(board, art_layer_of(section), stretch, header);
}

} // namespace tessel
