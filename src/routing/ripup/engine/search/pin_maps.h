// Coarse maps of one search window that settle most moves without asking the mapper.
#pragma once

#include "routing/ripup/engine/search/direction.h"
#include "routing/ripup/engine/search/packed_grid.h"
#include "routing/ripup/engine/search/routing_grid.h"
#include "routing/ripup/engine/store/mapper.h"

namespace tessel::ripup {

class PinMaps {
public:
    enum class Answer { free, blocked, unknown };

    /// `cells` are the grid indices between which the search moves. False when the memory for the maps can't
    /// be had: there are then none.
    bool pgrid_window_create(const RoutingGrid& grid, const Box& cells, int layers);
    void pgrid_window_free() { maps_ = {}; }
    /// `reach` is how far a track's centre line must stay from the object's box.
    void pgrid_window_fill(const MapperObject& object, int32_t reach);
    /// The same marks of all that the window's cache holds, bar the copper that a track may touch.
    void pgrid_window_fill(std::span<const WindowCache::Entry> entries, const OwnCopper& own, int32_t reach);
    /// The same marks, set cell by cell.
    void pgrid_window_fill_by_cells(const MapperObject& object, int32_t reach);
    /// The marks of one entry of the window's cache.
    void pgrid_window_mark(const WindowCache::Entry& entry, int32_t reach);
    /// Sets the cells of the window within `cells` to those of maps of the same grid and layers.
    void pgrid_window_copy(const PinMaps& from, const Box& cells);
    /// The cells that a box's marks may reach, on the maps or beyond them.
    Box pgrid_marked_cells(const Box& box, int32_t reach) const
    {
        const Box grown = box.grown(reach);
        return marked_by({grid_.index_above(grown.low), grid_.index_below(grown.high)});
    }
    const RoutingGrid& grid() const { return grid_; }
    const Box& cells() const { return cells_; }
    int layers() const { return static_cast<int>(maps_.size()); }

    /// Whether both hold the same marks of the same cells.
    bool operator==(const PinMaps& other) const
    {
        return grid_ == other.grid_ && cells_ == other.cells_ && maps_ == other.maps_;
    }

    /// Whether a box keeps a track's centre line off the grid point with this index.
    bool pgrid_blocked(int layer, Point cell) const { return maps_[layer].pgrid_get(cell) & blocked; }
    /// Whether one does on some layer.
    bool pgrid_blocked_on_any(Point cell) const
    {
        if (!cells_.contains(cell))
            return !maps_.empty();
        const Point corner = cell - cells_.low;
        const size_t place =
            static_cast<size_t>(corner.y) * places_per_row_ + static_cast<uint32_t>(corner.x);
        return std::ranges::any_of(maps_, [&](const Map& map) { return map.pgrid_at(place) & blocked; });
    }

    /// A move of one pitch from the grid point with this index. Kept inline: the search asks for each move.
    [[gnu::always_inline]] Answer pgrid_move(int layer, Point from, Direction direction) const
    {
        const Map& map = maps_[layer];
        const Move& move = moves_[direction];
        const Point corner = from - cells_.low;
        if (static_cast<uint32_t>(corner.x - move.first.x) < move.columns &&
            static_cast<uint32_t>(corner.y - move.first.y) < move.rows) {
            // Both cells lie on the maps, as those of the search's moves do, and are found by their places.
            const size_t place =
                static_cast<size_t>(corner.y) * places_per_row_ + static_cast<uint32_t>(corner.x);
            if (map.pgrid_at(place + move.to) & blocked)
                return Answer::blocked;
            return map.pgrid_at(place + move.lower_left) & move.edge ? Answer::unknown : Answer::free;
        }
        const Point to = from + direction_steps[direction];
        if (map.pgrid_get(to) & blocked)
            return Answer::blocked;
        const Point lower_left{std::min(from.x, to.x), std::min(from.y, to.y)};
        return map.pgrid_get(lower_left) & move.edge ? Answer::unknown : Answer::free;
    }

private:
    /// A cell speaks for its point, for the edges up and to the right, and for the square between them.
    static constexpr unsigned unsure_up = 1;
    static constexpr unsigned unsure_right = 2;
    static constexpr unsigned unsure_diagonals = 4;
    static constexpr unsigned blocked = 8;
    static constexpr unsigned unsure = unsure_up | unsure_right | unsure_diagonals;
    using Map = PackedGrid<4>;

    /// What a move in one direction reads of the maps.
    struct Move {
        /// The cells, counted from the maps' first, from which the move ends on the maps too.
        Point first;
        uint32_t columns = 0;
        uint32_t rows = 0;
        /// From the place of its first cell to those of its last and of the cell at its lower left.
        ptrdiff_t to = 0;
        ptrdiff_t lower_left = 0;
        /// The bit of the cell at its lower left that tells whether its edge or square is unsure.
        unsigned edge = 0;
    };

    [[gnu::always_inline]] inline void mark_entry(const WindowCache::Entry& entry, int32_t reach);
    [[gnu::always_inline]] inline void mark_around(const Box& box, std::span<Map> maps, bool solid,
                                                   int32_t reach);
    static void mark(Map& map, const Box& inside, bool solid);
    [[gnu::always_inline]] static inline void mark_within_pair(std::span<Map> maps, const Box& inside,
                                                               unsigned fill, Map::Column column);
    /// The rows from `low` to `high` take the same pattern.
    struct RowKind {
        int low = 0;
        int high = 0;
        uint64_t pattern = 0;
    };
    template <bool Part>
    [[gnu::always_inline]] static inline std::array<RowKind, 4> row_kinds(const Box& inside, unsigned fill,
                                                                          int x_low, int cells);
    /// Calls `visit(layer, y, row, column, marks)` for each cell of the maps that the entry marks, as often
    /// as its row kinds mark it: `row` is the place of the row's first cell, and `column` counts from it.
    template <typename Visit>
    void for_each_marked_cell(const WindowCache::Entry& entry, int32_t reach, Visit&& visit) const;
    template <bool Part>
    static void mark_by_rows(std::span<Map> maps, const Box& inside, unsigned fill, int x_low, int cells);
    /// The marks reach one cell below and to the left of the points too near, and when there are none, the
    /// row or column beyond.
    static Box marked_by(const Box& inside)
    {
        return {inside.low - Point{1, 1},
                {std::max(inside.low.x, inside.high.x), std::max(inside.low.y, inside.high.y)}};
    }

    RoutingGrid grid_;
    Box cells_;
    std::vector<Map> maps_;
    size_t places_per_row_ = 0;
    std::array<Move, direction_count> moves_{};

    friend class BoardPinMaps;
};

} // namespace tessel::ripup
