/*
 * Flattens the artwork into three linked tables: members, the features that belong to them, and
 * the primitives that make up each feature. The constructor visits the checked layers in item
 * order, and add_item creates a member before add_feature ties copper to it. Links between the
 * tables are indexes, so they survive the growth of the vectors.
 */
#include "layout/checks/board_copper.h"

#include "database/copper.h"
#include "geometry/clearance.h"

namespace tessel {

bool chk_is_checked_layer(const PlaneAssignment& planes, int layer)
{
    return layer < first_inner_layer || planes[layer] == plane_signal_copper;
}

BoardCopper::BoardCopper(const ArtworkLayers& layers, const JobParameters& parameters)
{
    // These members must come first: plane_member() returns the layer number itself as the index
    // of that layer's plane.
    for (int layer = 0; layer < layer_count; ++layer)
        members_.push_back({.layer = layer});
    for (int layer = 0; layer < layer_count; ++layer)
        if (chk_is_checked_layer(parameters.planes, layer))
            for (int index = 0; index < std::ssize(layers[layer]); ++index)
                add_item(layer, index, layers[layer][index], parameters.sizes);
}

void BoardCopper::add_item(int layer, int item_index, const Item& item, const SizesTable& sizes)
{
    if (item.kind == ItemKind::arc_track)
        return;
    const std::vector<CopperPrimitive> shapes = item_copper(item, sizes);
    if (shapes.empty())
        return;
    if (item.kind == ItemKind::track) {
        members_.push_back({layer, item_index, &item});
        add_feature(layer, shapes);
        return;
    }
    for (const CopperPrimitive& shape : shapes) {
        // A fill item gets one member, at its first shape, and a feature for each shape. Another
        // item with three shapes gets three members with one feature each.
        if (!is_fill(item.kind) || &shape == &shapes.front())
            members_.push_back({layer, item_index, &item, shape.centre});
        add_feature(layer, {&shape, 1});
    }
}

void BoardCopper::add_feature(int layer, std::span<const CopperPrimitive> shapes)
{
    Box box = geo_primitive_box(shapes.front());
    for (const CopperPrimitive& shape : shapes.subspan(1))
        box = box.including(geo_primitive_box(shape));
    // The feature belongs to the member added last, and its first primitive is the current end of
    // the table, so this must precede the insert below.
    features_[layer].push_back(
        {member_count() - 1, box, static_cast<int>(primitives_.size()), static_cast<int>(shapes.size())});
    primitives_.insert(primitives_.end(), shapes.begin(), shapes.end());
}

} // namespace tessel
