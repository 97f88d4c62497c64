// Finds what a click meant: the nearest line section, vertex or part. The distances are quick measures
// in thou, about twice the true ones near a line.
#pragma once

#include "database/blocks.h"

#include <functional>
#include <optional>
#include <span>

namespace tessel {

constexpr int pick_tolerance = 100;

/// The `point` of a hit on a circle.
constexpr int circle_rim = 0;
constexpr int circle_centre = 1;

/// Indexes count from 0 and hold until the block is next edited.
struct PickHit {
    int block = no_block;
    int item = 0;
    /// Into the item's `points`: the vertex, or the first point of the section. For copper fill
    /// the line is `point / 2`.
    int point = 0;
    int distance = 0;

    bool operator==(const PickHit&) const = default;
};

inline Item& picked_item(const PickHit& hit)
{
    return items(hit.block)[hit.item];
}
inline Point picked_point(const PickHit& hit)
{
    return picked_item(hit).points[hit.point];
}

/// The nearest section of a track, an arc track or copper fill, closer than `pick_tolerance` and no further
/// than `best`; the later among equals. To go on in another block, pass the last hit's distance as `best`.
std::optional<PickHit> pick_segment(int block, Point at, int best = pick_tolerance);
/// The same in a list that is in no block.
std::optional<PickHit> pick_segment(std::span<const Item> list, Point at, int best = pick_tolerance);

/// Lines are tracks, arc tracks, circles and copper fill; pads include heat reliefs and antipads.
enum class PickKinds { all, lines, pads, lines_and_pads, texts };

/// The nearest vertex closer than `tolerance`; the earlier among equals. Part labels are never picked.
std::optional<PickHit> pick_vertex(int block, Point at, PickKinds kinds = PickKinds::all,
                                   int tolerance = pick_tolerance);
std::optional<PickHit> pick_vertex(std::span<const Item> list, Point at, PickKinds kinds = PickKinds::all,
                                   int tolerance = pick_tolerance);

/// The nearest vertex of any list that is closer than `tolerance`, else `at`: where a grid datum goes.
Point pick_snap_to_vertex(std::span<const ItemList> lists, Point at, int tolerance = pick_tolerance);

bool pick_is_end_vertex(const PickHit& hit);

/// |dx| + |dy|, saturating.
int pick_point_distance(Point a, Point b);
int pick_seg_distance(Point at, Point a, Point b);
int pick_arc_distance(Point at, Point a, Point b, int bulge);

/// The part whose position is nearest and closer than `tolerance`, the first among equals; else null.
/// With `pickable`, the parts that it refuses are passed over.
PartRecord* pick_part(PartList& parts, Point at, int tolerance = 300,
                      const std::function<bool(const PartRecord&)>& pickable = {});

} // namespace tessel
