#include "routing/ripup/engine/search/cell_map.h"

#include "routing/ripup/engine/allocation.h"

namespace tessel::ripup {
namespace {

/// The system would promise more than this, and then end the program when the cells are touched.
constexpr size_t most_map_bytes = size_t{1} << 30;

} // namespace

void CellMap::cr_alloc_map(const RoutingGrid& grid, const Box& area, int layers)
{
    // The area is rounded inwards before the grid's offset shifts it.
    const RoutingGrid unshifted{grid.pitch, {}};
    grid_ = grid;
    indices_ = {unshifted.index_above(area.low), unshifted.index_below(area.high)};
    layers_ = layers;
    columns_ = std::max(indices_.width() + 1, 0);
    cells_per_layer_ = columns_ * std::max(indices_.height() + 1, 0);
    if (bytes_per_layer() * layers > most_map_bytes)
        throw SrOutOfMemory{SrOutOfMemory::cell_map, bytes_per_layer()};
    sr_allocate(Checkpoint::cell_map, bytes_per_layer(),
                [&] { cells_.assign(cells_per_layer_ * layers, {}); });
}

void CellMap::cr_clear_map(const Box& indices)
{
    for (int layer = 0; layer < layers_; ++layer)
        for (int y = indices.low.y; y <= indices.high.y; ++y)
            std::fill_n(&(*this)[{{indices.low.x, y}, layer}], indices.width() + 1, Cell{});
}

} // namespace tessel::ripup
