// Questions about whole item lists: extent, sizes in use, drill counts, the items of a net.
#pragma once

#include "database/item.h"
#include "database/sizes.h"

#include <span>

namespace tessel {

/// The box around all points, arcs and circles; texts and labels add nothing. All zero when empty.
Box item_extent(std::span<const Item> list);
/// The box around a board's profile, leaving out the rout lines, which may run outside the board.
Box item_board_extent(ItemList profile);

/// Adds the sizes that one layer uses.
void item_size_usage_layer(SizeUsage& usage, int layer, const ItemList& list);
/// The sizes that sixteen layers use: `job().layers`, or `layer_blocks(first)` while checked out.
SizeUsage item_size_usage(std::span<const ItemList, layer_count> layers);

struct DrillCount {
    int32_t diameter = 0;
    int count = 0;

    bool operator==(const DrillCount&) const = default;
};
/// The number of copper pads per drill diameter, smallest diameter first.
std::vector<DrillCount> item_count_drills(const ItemList& list, const SizesTable& sizes);

/// The indexes of the items with this net code, in order.
std::vector<int> items_of_net(const ItemList& list, int net_code);

} // namespace tessel
