// Pin maps kept for the whole board and kept up with the mapper's changes, from which each window's maps are
// copied instead of being filled afresh.
#pragma once

#include "routing/ripup/engine/search/pin_maps.h"

#include <optional>

namespace tessel::ripup {

/// How many things set each mark of the pin maps, cell by cell, over all the board, for a few settings of
/// grid, reach and layers, kept up with the mapper's changes, and the maps that hold the marks so counted. A
/// window's maps are copied from them while the counts of its own copper are taken out; only the cells that
/// things beyond its surroundings may mark are marked afresh, so that the maps come out as
/// `pgrid_window_fill` makes them.
class BoardPinMaps {
public:
    /// Fills the maps as `pgrid_window_fill` does from `entries`, the visible objects that overlap
    /// `surroundings`, for a window of `cells`. False when the memory for them can't be had: the maps are
    /// then freed. Where only the memory for the board's counts can't be had, the window's own fill makes
    /// them.
    bool fill_window(PinMaps& maps, const Mapper& mapper, const RoutingGrid& grid, const Box& cells,
                     int layers, const Box& surroundings, std::span<const WindowCache::Entry> entries,
                     const OwnCopper& own, int32_t reach);

private:
    /// So many settings are kept; the one that has gone unused longest makes way for a new one.
    static constexpr int kept_boards = 3;
    /// Larger boards, counted in cells over all layers, are left to the windows' own fills.
    static constexpr int64_t most_cells = int64_t{1} << 19;
    /// Cells kept around the board's things, so that windows that reach beyond them need not remake it.
    static constexpr int spare_cells = 16;

    struct Setting {
        RoutingGrid grid;
        int32_t reach = 0;
        int layers = 0;
        /// Of the mapper build that the counts come from.
        uint64_t builds = 0;

        bool operator==(const Setting&) const = default;
    };
    struct Board {
        Setting setting;
        /// How many of the mapper's changes the counts take in.
        size_t changes = 0;
        uint64_t used = 0;
        bool made = false;
        /// A byte for each of a cell's four marks, in the order of their bits, cell by cell as in the maps,
        /// layer after layer.
        std::vector<uint32_t> counts;
        size_t layer_counts = 0;
        PinMaps maps;
    };

    /// Counts the marks of an entry in, or takes them out, and keeps the maps' marks to the counts. False
    /// when a count would pass what its byte holds.
    template <bool In>
    static bool count(Board& board, const WindowCache::Entry& entry);
    /// Null when the board is too large, or too crowded for the counts.
    Board* board_for(const Mapper& mapper, const RoutingGrid& grid, const Box& cells, int layers,
                     int32_t reach);
    static bool take_in_changes(Board& board, const Mapper& mapper);
    /// Marks the region of `maps` afresh from the objects that `accept` lets in.
    template <typename Accept>
    bool mark_afresh(PinMaps& maps, const Mapper& mapper, const Box& region, int32_t reach, Accept&& accept);
    /// Where the window's own copper marks its cells, the marks are those whose counts it does not make up.
    /// False when the memory for its counts can't be had.
    bool take_out_own_copper(PinMaps& maps, const Board& board, const Box& cells, int layers,
                             std::span<const WindowCache::Entry> entries, const OwnCopper& own,
                             int32_t reach);
    /// Sets the marks of the cells that own copper marks from the board's counts less its own, and clears
    /// its counts.
    void mark_less_own_counts(PinMaps& maps, const Board& board, const Box& cells, int layers);
    /// Marks afresh the window's cells near its surroundings' sides, which things beyond them may mark.
    bool mark_edges_afresh(PinMaps& maps, const Mapper& mapper, const Box& cells, const Box& surroundings,
                           const OwnCopper& own, int32_t reach);

    std::array<Board, kept_boards> boards_;
    /// The last setting found too large or too crowded, for the mapper build that it was found on.
    std::optional<Setting> refused_;
    uint64_t uses_ = 0;
    PinMaps part_;
    /// The counts of the window's own copper, and by layer and row the columns that they reach.
    std::vector<uint32_t> own_counts_;
    std::vector<std::pair<size_t, size_t>> own_rows_;
};

} // namespace tessel::ripup
