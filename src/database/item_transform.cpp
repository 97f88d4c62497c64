/*
 * Changes the coordinates of items in place. Moving and clamping go through one helper that also
 * reaches the placements of part labels, while orienting treats points, text rotation, arc bulges
 * and label placements separately. The list versions apply the single-item function to each item
 * in turn.
 */
#include "database/item_transform.h"

#include "geometry/vector_font.h"

namespace tessel {
namespace {

template <typename Change>
void for_each_coordinate(Item& item, Change change)
{
    for (Point& point : item.points)
        change(point);
    if (item.kind == ItemKind::part_label)
        for (TextPlacement& placement : item.placements)
            change(placement.position);
}

} // namespace

void geo_move_item(Item& item, Point by)
{
    for_each_coordinate(item, [&](Point& point) { point += by; });
}

void geo_move_items(std::span<Item> list, Point by)
{
    for (Item& item : list)
        geo_move_item(item, by);
}

void geo_orient_item(Item& item, Point centre, Orientation orientation)
{
    for (Point& point : item.points)
        point = geo_orient_point(point, centre, orientation);
    if (item.kind == ItemKind::text)
        item.rotation = orientation_turned(item.rotation, orientation_turns(orientation));
    // Bulges and label placements change only under mirroring. A plain turn keeps the side to
    // which an arc bows, but a mirror swaps it, so the sign must flip.
    if (!orientation_mirrored(orientation))
        return;
    for (int32_t& bulge : item.bulges)
        bulge = -bulge;
    if (item.kind == ItemKind::part_label)
        geo_orient_label(item, orientation);
}

void geo_orient_items(std::span<Item> list, Point centre, Orientation orientation)
{
    for (Item& item : list)
        geo_orient_item(item, centre, orientation);
}

void geo_orient_label(Item& label, Orientation orientation)
{
    const int turns = orientation_turns(orientation);
    font_set_label_orient(turns);
    TextPlacement& placement = label.placements[turns];
    const Point far_corner =
        font_label_extent(label.text, placement.position, placement.height, placement.rotation).corner;
    // Moves along one axis only: x for 0 or 2 quarter turns, y for 1 or 3. With no turns, a label
    // at x 100 whose box has its far corner at x 180 moves to x 180 and keeps its y.
    if (turns % 2 == 0)
        placement.position.x = far_corner.x;
    else
        placement.position.y = far_corner.y;
}

bool geo_clamp_negative(std::span<ItemList, layer_count> layers)
{
    bool clamped = false;
    for (ItemList& layer : layers) {
        for (Item& item : layer) {
            for_each_coordinate(item, [&](Point& point) {
                // The test must come before the clamp, which removes the evidence. Point (-5, 20)
                // sets the flag and becomes (0, 20).
                clamped = clamped || point.x < 0 || point.y < 0;
                point = {std::max(point.x, 0), std::max(point.y, 0)};
            });
        }
    }
    return clamped;
}

} // namespace tessel
