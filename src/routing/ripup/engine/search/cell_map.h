// The map on which cost searches run: one 16-bit cell for every grid point and routing layer of the board.
#pragma once

#include "routing/ripup/engine/search/direction.h"
#include "routing/ripup/engine/search/routing_grid.h"

#include <array>
#include <cstring>

namespace tessel::ripup {

/// A cell is idle until a search reaches it, open while it is on the frontier, and closed afterwards.
class Cell {
public:
    static Cell open(int record) { return Cell{open_bit | record}; }
    static Cell closed(Arrival arrival, bool necked)
    {
        return Cell{closed_bit | (necked ? necked_bit : 0) | arrival.code};
    }
    Cell() = default;

    static constexpr int gravity_levels = 16;

    bool is_open() const { return bits_ & open_bit; }
    bool is_closed() const { return bits_ & closed_bit; }

    int gravity() const { return bits_ & gravity_mask; }
    DirectionSet closed_edges() const { return static_cast<DirectionSet>(bits_ >> edges_shift); }
    void raise_gravity(int level) { bits_ += std::max(level - gravity(), 0); }
    /// The same for a run of cells side by side, eight at a time: the cells on to the next multiple of eight
    /// must be there, and are left as they are.
    static void raise_gravity_of_run(Cell* cells, int count, int level)
    {
        const Lanes levels = Lanes{} + static_cast<int16_t>(level);
        for (; count >= lanes; count -= lanes, cells += lanes)
            raise_gravity_of_lanes(cells, levels);
        if (count > 0)
            raise_gravity_of_lanes(cells,
                                   levels & (Lanes{0, 1, 2, 3, 4, 5, 6, 7} < static_cast<int16_t>(count)));
    }
    /// Raises each of the eight cells from `cells` on to its own level; a level of none leaves it be.
    static void raise_gravity_of_eight(Cell* cells, const std::array<int16_t, 8>& levels)
    {
        Lanes wanted;
        std::memcpy(&wanted, levels.data(), sizeof wanted);
        raise_gravity_of_lanes(cells, wanted);
    }
    void close_edges(DirectionSet edges) { bits_ |= edges << edges_shift; }

    int record() const { return bits_ & value_mask; }

    Arrival arrival() const { return {static_cast<uint8_t>(bits_ & value_mask)}; }
    bool is_necked() const { return bits_ & necked_bit; }

private:
    static constexpr int gravity_mask = gravity_levels - 1;
    using Lanes = int16_t __attribute__((vector_size(16)));
    static constexpr int lanes = 8;

    static void raise_gravity_of_lanes(Cell* cells, Lanes levels)
    {
        static_assert(sizeof(Cell) == sizeof(uint16_t) && sizeof(Lanes) == lanes * sizeof(Cell));
        Lanes bits;
        std::memcpy(&bits, static_cast<const void*>(cells), sizeof bits);
        const Lanes rise = levels - (bits & gravity_mask);
        bits += rise & (rise > 0);
        std::memcpy(static_cast<void*>(cells), &bits, sizeof bits);
    }

    static constexpr int edges_shift = 4;
    static constexpr int value_mask = 0x1FFF;
    static constexpr int necked_bit = 0x2000;
    static constexpr int open_bit = 0x4000;
    static constexpr int closed_bit = 0x8000;

    explicit Cell(int bits) : bits_(static_cast<uint16_t>(bits)) {}

    uint16_t bits_ = 0;
};

/// A cell's place: its index on the routing grid, and its layer.
struct Site {
    Point index;
    int layer = 0;
};

class CellMap {
public:
    /// Covers the area in which tracks may lie.
    void cr_alloc_map(const RoutingGrid& grid, const Box& area, int layers);
    void cr_free_map() { *this = {}; }
    /// Makes these cells idle and unmarked on every layer.
    void cr_clear_map(const Box& indices);

    const RoutingGrid& grid() const { return grid_; }
    /// On the board, from the first cell to the last.
    Box area() const { return {grid_.point_at(indices_.low), grid_.point_at(indices_.high)}; }
    int layers() const { return layers_; }
    size_t bytes_per_layer() const { return cells_per_layer_ * sizeof(Cell); }
    size_t cell_count() const { return cells_.size(); }

    /// Raises the gravity of `count` cells on a layer, from `first` on in steps of `step`.
    void raise_gravity_along(const Site& first, Point step, int count, int level)
    {
        const std::ptrdiff_t stride = step.y * static_cast<std::ptrdiff_t>(columns_) + step.x;
        Cell* cell = &cells_[offset_of(first)];
        if (stride == 1 && offset_of(first) + count + 8 <= cells_.size()) {
            Cell::raise_gravity_of_run(cell, count, level);
            return;
        }
        const std::ptrdiff_t end = count * stride;
        for (std::ptrdiff_t at = 0; at != end; at += stride)
            cell[at].raise_gravity(level);
    }

    /// Raises the eight cells of a layer from `first` on, side by side, each to its own level; a level of
    /// none leaves a cell be, so that the cells may run on past the end of the row.
    void raise_gravity_of_eight(const Site& first, const std::array<int16_t, 8>& levels)
    {
        const size_t offset = offset_of(first);
        if (offset + levels.size() <= cells_.size()) {
            Cell::raise_gravity_of_eight(&cells_[offset], levels);
            return;
        }
        for (size_t lane = 0; offset + lane < cells_.size(); ++lane)
            cells_[offset + lane].raise_gravity(levels[lane]);
    }

    Cell& operator[](const Site& site) { return cells_[offset_of(site)]; }
    Cell operator[](const Site& site) const { return cells_[offset_of(site)]; }

    /// Where a site's cell lies in the map. A search steps from cell to cell by adding to it.
    size_t offset_of(const Site& site) const
    {
        const Point cell = site.index - indices_.low;
        return site.layer * cells_per_layer_ + cell.y * columns_ + cell.x;
    }
    /// The site of the cell at an offset.
    Site site_of(size_t offset) const
    {
        const size_t in_layer = offset % cells_per_layer_;
        return {indices_.low + Point{static_cast<int32_t>(in_layer % columns_),
                                     static_cast<int32_t>(in_layer / columns_)},
                static_cast<int>(offset / cells_per_layer_)};
    }
    /// Every cell, at its offset.
    std::span<Cell> cells() { return cells_; }
    /// What a move in this direction adds to the offset.
    ptrdiff_t step_of(Direction direction) const
    {
        const Point step = direction_steps[direction];
        return step.y * static_cast<ptrdiff_t>(columns_) + step.x;
    }
    /// What a via to `layer` from `from` adds to the offset.
    ptrdiff_t via_step(int from, int layer) const
    {
        return (layer - from) * static_cast<ptrdiff_t>(cells_per_layer_);
    }

private:
    RoutingGrid grid_;
    Box indices_{{0, 0}, {-1, -1}};
    int layers_ = 0;
    size_t columns_ = 0;
    size_t cells_per_layer_ = 0;
    std::vector<Cell> cells_;
};

} // namespace tessel::ripup
