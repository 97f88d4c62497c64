// The board as the artwork editor holds it: checked out into blocks, with a record of what edits changed.
#pragma once

#include "database/blocks.h"
#include "editing/picking.h"

#include <functional>
#include <vector>

namespace tessel {

constexpr int art_first_layer_block = 5;

constexpr int art_layer_block(int layer)
{
    return art_first_layer_block + layer;
}

constexpr int art_layer_of(const PickHit& hit)
{
    return hit.block - art_first_layer_block;
}

/// The outer layers and the drilled pads are never silk screen or a plane, whatever the job assigns them.
bool art_is_silk_layer(int layer);
bool art_is_plane_layer(int layer);

struct LayerItem {
    int layer = 0;
    Item item{};

    bool operator==(const LayerItem&) const = default;
};

/// What has to be erased from a picture and what has to be drawn into it. Something that was changed is in
/// both lists; something that came and went again is in neither.
template <typename Thing>
struct Replacements {
    std::vector<Thing> gone{};
    std::vector<Thing> come{};
};

struct ArtChanges {
    Replacements<LayerItem> items{};
    Replacements<RouteEntry> routes{};
};

/// There is one at a time, because it takes over the block store. The job sees nothing before `check_in`.
class ArtBoard {
public:
    /// Checks the open job out.
    ArtBoard();
    ArtBoard(const ArtBoard&) = delete;
    ArtBoard& operator=(const ArtBoard&) = delete;

    /// The layers and the route list, and with them the job's record of the sizes in use.
    void check_in();
    bool parts_changed() const;
    void check_in_parts();

    /// What is changed through these directly isn't recorded, and needs a redraw.
    ItemList& layer(int layer) const { return items(art_layer_block(layer)); }
    RouteList& routes() const;
    PartList& parts() const;

    const NetList& nets() const;
    const NetNames& net_names() const;
    /// Null when the job's library lacks it.
    const OutlineRecord* outline_of(const PartRecord& part) const;

    /// Adding keeps all hits valid. Removing spoils those on later items of that layer.
    void add(int layer, Item item);
    void edit(const PickHit& hit, const std::function<void(Item&)>& change);
    void remove(const PickHit& hit);
    void edit_route(int index, const std::function<void(RouteEntry&)>& change);
    void remove_route(int index);

    /// All that those five have done since the last call.
    ArtChanges take_changes();

    /// Runs `edit`, which returns whether its result is to stay. If not, the layers and the route list are
    /// put back as they were, and nothing that it did is recorded.
    bool try_edit(const std::function<bool()>& edit);

private:
    ArtChanges changes_;
};

} // namespace tessel
