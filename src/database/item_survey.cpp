/*
 * Answers questions about item lists in one pass over each list, without changing the caller's
 * data. Box queries feed the items to an Extent, which grows as it goes. Size queries OR usage
 * flags into a table indexed by size, so results from several layers add up in the same table.
 * Drill counts are gathered per diameter, and net queries return list indexes rather than items.
 */
#include "database/item_survey.h"

#include "database/item_edit.h"
#include "geometry/arc.h"
#include "geometry/vector.h"

#include <cstdlib>
#include <map>
#include <optional>

namespace tessel {

namespace {

// Holds no box until the first point arrives. Starting from an all-zero box instead would pull the
// origin into the extent of artwork that lies far from it.
class Extent {
public:
    void add(Point point) { box_ = box_ ? box_->including(point) : Box{point, point}; }

    // Two opposite corners are enough to enclose the circle: centre (100, 50) with radius 20 adds
    // (80, 30) and (120, 70).
    void add_circle(Point centre, int32_t radius)
    {
        const RealVector reach{Point{radius, radius}};
        add((RealVector{centre} - reach).truncated());
        add((RealVector{centre} + reach).truncated());
    }

    void add(const Item& item)
    {
        if (item.kind == ItemKind::text)
            return;
        if (item.kind == ItemKind::circle)
            return add_circle(item.centre(), item.radius());
        for (const Point point : item.points)
            add(point);
        if (item.kind != ItemKind::arc_track)
            return;
        // A segment runs from one point to the next, so the last point starts none. Where
        // geo_arc_centre finds a circle, the whole circle is added and not just the arc, so the
        // box can be larger than the track itself. The radius may carry a sign, hence std::abs.
        for (int index = 0; index + 1 < item.point_count(); ++index)
            if (const auto circle =
                    geo_arc_centre(item.points[index], item.points[index + 1], item.bulge(index)))
                add_circle(circle->centre, std::abs(circle->radius));
    }

    Box box() const { return box_.value_or(Box{}); }

private:
    std::optional<Box> box_;
};

uint8_t usage_of(ItemKind kind)
{
    switch (kind) {
    case ItemKind::round_finger_horizontal:
    case ItemKind::round_finger_vertical:
        return used_as_round_finger;
    case ItemKind::square_finger_horizontal:
    case ItemKind::square_finger_vertical:
        return used_as_square_finger;
    case ItemKind::round_pad:
        return used_as_round_pad;
    case ItemKind::square_pad:
        return used_as_square_pad;
    case ItemKind::arc_track:
    case ItemKind::circle:
    case ItemKind::track:
    case ItemKind::text:
    case ItemKind::fill_first:
    case ItemKind::fill_continuation:
        return used_as_track;
    default:
        return 0;
    }
}

} // namespace

Box item_extent(std::span<const Item> list)
{
    Extent extent;
    for (const Item& item : list)
        extent.add(item);
    return extent.box();
}

// The profile is taken by value, so removing the rout path here leaves the caller's list intact.
Box item_board_extent(ItemList profile)
{
    item_delete_index2(profile);
    return item_extent(profile);
}

void item_size_usage_layer(SizeUsage& usage, int layer, const ItemList& list)
{
    for (const Item& item : list) {
        usage[item.size_index] |= usage_of(item.kind);
        // A pad on the drilled layer gets this flag besides the one for its shape.
        if (layer == drilled_layer && is_pad(item.kind))
            usage[item.size_index] |= used_as_drill;
    }
}

SizeUsage item_size_usage(std::span<const ItemList, layer_count> layers)
{
    SizeUsage usage{};
    for (int layer = 0; layer < layer_count; ++layer)
        item_size_usage_layer(usage, layer, layers[layer]);
    return usage;
}

std::vector<DrillCount> item_count_drills(const ItemList& list, const SizesTable& sizes)
{
    // The map keys on the diameter, which gives the ascending order and merges sizes that share a
    // drill. Two pad items of different sizes, both drilled 800, with 2 and 5 points give one
    // entry of 7. Items without points are skipped, as they would otherwise create an entry with
    // count 0.
    std::map<int32_t, int> tally;
    for (const Item& item : list)
        if (is_pad(item.kind) && !item.points.empty())
            tally[sizes[item.size_index].drill] += item.point_count();

    std::vector<DrillCount> counts;
    for (const auto& [diameter, count] : tally)
        counts.push_back({diameter, count});
    return counts;
}

std::vector<int> items_of_net(const ItemList& list, int net_code)
{
    std::vector<int> indexes;
    for (int index = 0; index < std::ssize(list); ++index)
        if (list[index].net_code == net_code)
            indexes.push_back(index);
    return indexes;
}

} // namespace tessel
