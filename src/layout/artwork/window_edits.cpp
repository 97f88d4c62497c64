/*
 * Carries out moves, quarter turns, copies and deletions on the part of a board that lies in a
 * region, limited to the chosen layers. Parts and layer lists are first gathered as pointers into
 * the board and then changed in place. A move or turn looks for fixed parts before its first
 * change, then takes parts, items and connection ends in turn through one Transform. Copy and
 * delete instead filter whole items through items_where, with opposite tests.
 */
#include "layout/artwork/window_edits.h"

#include "database/item_transform.h"
#include "geometry/vector_font.h"

#include <algorithm>
#include <utility>

namespace tessel {
namespace {

/// Takes what lies in the region to the target.
struct Transform {
    Box region;
    RegionTarget target;

    int quarter_turns() const { return target.rotated ? 1 : 0; }
    ItemKind turned(ItemKind kind) const { return target.rotated ? quarter_turned(kind) : kind; }

    /// False for a point outside, which stays.
    bool art_transform_point(Point& point) const
    {
        // The test is made on the old position, so a point must be passed here once only: a mapped
        // point may still lie in the region and would be mapped again.
        if (!region.contains(point))
            return false;
        point = region_map_point(region, target, point);
        return true;
    }

    void art_transform_item(Item& item) const
    {
        // Tracks skip the test for whole items and are taken point by point, so one with a single
        // end inside is stretched. Other items go whole or not at all.
        if (!is_track(item.kind) && !art_item_in_region(item, region))
            return;
        for (Point& point : item.points)
            art_transform_point(point);
        item.kind = turned(item.kind);
        if (item.kind == ItemKind::text)
            item.rotation = orientation_turned(item.rotation, quarter_turns());
    }
};

// A part counts by its position alone: one whose outline reaches into the region but whose
// position lies outside isn't taken. Without the drilled layer the list is empty.
std::vector<PartRecord*> parts_in(const ArtBoard& board, const ArtWindow& window)
{
    std::vector<PartRecord*> inside;
    for (PartRecord& part : board.parts()) {
        if (window.layers[drilled_layer] && part.has_position() && window.region.contains(part.position))
            inside.push_back(&part);
    }
    return inside;
}

std::vector<ItemList*> layers_in(const ArtBoard& board, const ArtWindow& window)
{
    std::vector<ItemList*> lists;
    for (int layer = 0; layer < layer_count; ++layer) {
        if (window.layers[layer])
            lists.push_back(&board.layer(layer));
    }
    return lists;
}

/// A copper fill that loses its first item begins with the first one that is left.
template <typename Test>
ItemList items_where(const ItemList& list, Test wanted)
{
    ItemList chosen;
    bool fill_begun = false;
    for (const Item& item : list) {
        // Comes before the test, so that a dropped first item still ends the fill before it.
        // Otherwise its continuations would be joined to that earlier fill.
        if (item.kind != ItemKind::fill_continuation)
            fill_begun = false;
        if (!wanted(item))
            continue;
        chosen.push_back(item);
        // For a first item and two continuations of which the first is dropped, the second finds
        // the flag false and becomes fill_first. That sets the flag, so the third stays a
        // continuation. Items that aren't fills leave the flag alone.
        if (is_fill(item.kind) && !std::exchange(fill_begun, true))
            chosen.back().kind = ItemKind::fill_first;
    }
    return chosen;
}

} // namespace

bool art_item_in_region(const Item& item, const Box& region)
{
    if (item.kind == ItemKind::text) {
        const TextExtent extent = font_text_extent(item.text, item.position(), item.height, item.rotation);
        return region.contains(extent.origin) && region.contains(extent.corner);
    }
    // all_of is true for an empty list, so an item without points has to be ruled out first.
    return !item.points.empty() &&
           std::ranges::all_of(item.points, [&](Point point) { return region.contains(point); });
}

bool art_window_transform(ArtBoard& board, const ArtWindow& window, const RegionTarget& target)
{
    const std::vector<PartRecord*> parts = parts_in(board, window);
    // Has to come before the loops below, which change the board as they go and can't be undone.
    if (std::ranges::any_of(parts, &PartRecord::fixed))
        return false;

    const Transform transform{window.region, target};
    for (PartRecord* part : parts) {
        transform.art_transform_point(part->position);
        part->rotation = orientation_turned(part->rotation, transform.quarter_turns());
    }
    for (ItemList* list : layers_in(board, window)) {
        for (Item& item : *list)
            transform.art_transform_item(item);
    }
    for (RouteEntry& route : board.routes()) {
        for (RouteEnd* end : {&route.a, &route.b}) {
            // The two ends are judged apart, each by its own layer and position, so a connection
            // may keep one end in place. The pad is turned only if its end was moved.
            if (window.layers[end->layer] && transform.art_transform_point(end->position))
                end->pad.kind = transform.turned(end->pad.kind);
        }
    }
    return true;
}

void art_window_copy(ArtBoard& board, const ArtWindow& window, Point by)
{
    const auto inside = [&](const Item& item) { return art_item_in_region(item, window.region); };
    for (ItemList* list : layers_in(board, window)) {
        // items_where returns a list of its own, so adding to the layer neither upsets this loop
        // nor lets a copy be copied again.
        for (Item& copy : items_where(*list, inside)) {
            geo_move_item(copy, by);
            list->push_back(marked_new(std::move(copy)));
        }
    }
}

void art_window_delete(ArtBoard& board, const ArtWindow& window)
{
    // A track with one point outside stays complete; it isn't cut at the edge.
    const auto stays = [&](const Item& item) { return !art_item_in_region(item, window.region); };
    // The layer's list is rebuilt, so indices of items taken earlier no longer hold.
    for (ItemList* list : layers_in(board, window))
        *list = items_where(*list, stays);
}

} // namespace tessel
