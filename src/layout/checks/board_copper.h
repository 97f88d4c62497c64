// The artwork's copper, cut into the pieces that the tracer compares and connects.
#pragma once

#include "database/parameters.h"
#include "database/trace_data.h"
#include "geometry/copper_primitive.h"

#include <span>

namespace tessel {

/// The drilled, top and bottom layers and those assigned to signal copper. Planes are traced in their own
/// way.
bool chk_is_checked_layer(const PlaneAssignment& planes, int layer);

/// What counts as connected in itself: one pad, a track, a text, a whole copper fill item or a power plane.
struct CopperMember {
    int layer = 0;
    int item_index = 0;         ///< Within the layer.
    const Item* item = nullptr; ///< Null for a plane.
    Point at{};                 ///< The centre of a pad or a text.

    bool is_pad() const { return item && tessel::is_pad(item->kind); }
    bool is_track() const { return item && item->kind == ItemKind::track; }
    /// A pad on a layer that pins can lie on.
    bool is_outer_pad() const { return is_pad() && layer < first_inner_layer; }
};

/// What is compared with its neighbours: a member, except that each line of a copper fill stands alone.
struct CopperFeature {
    int member = 0;
    Box box{};
    int first_primitive = 0;
    int primitive_count = 0;
};

/// Arc tracks, circles, heat reliefs, antipads and part labels take no part. The layers must outlive it.
class BoardCopper {
public:
    BoardCopper(const ArtworkLayers& layers, const JobParameters& parameters);

    /// In item order; none on a layer that is not checked.
    std::span<const CopperFeature> features(int layer) const { return features_[layer]; }
    std::span<const CopperPrimitive> primitives(const CopperFeature& feature) const
    {
        return std::span{primitives_}.subspan(feature.first_primitive, feature.primitive_count);
    }

    const CopperMember& member(int index) const { return members_[index]; }
    int member_count() const { return static_cast<int>(members_.size()); }
    /// The member that stands for this layer when it is a power plane.
    static int plane_member(int layer) { return layer; }

private:
    void add_item(int layer, int item_index, const Item& item, const SizesTable& sizes);
    void add_feature(int layer, std::span<const CopperPrimitive> shapes);

    std::vector<CopperMember> members_;
    std::vector<CopperPrimitive> primitives_;
    std::array<std::vector<CopperFeature>, layer_count> features_;
};

} // namespace tessel
