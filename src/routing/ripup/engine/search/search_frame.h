// The setting of one cost search: its two ends, its window, and where on the board each of its cells lies.
#pragma once

#include "routing/ripup/engine/search/cell_map.h"
#include "routing/ripup/engine/search/pass_costs.h"
#include "routing/ripup/engine/search/pin_rows.h"

namespace tessel::ripup {

struct EndPoint {
    Point at;
    /// The layer may be `every_layer`.
    Site site;

    bool is_at(const Site& other) const
    {
        return other.index == site.index && (site.layer == other.layer || site.layer == every_layer);
    }
};

class SearchFrame {
public:
    /// Both pins must lie on the map. The search runs rightwards or upwards, whichever pin is given first.
    SearchFrame(const CellMap& map, PinRows& pin_rows, const PassCosts& costs, const SrNetPin& a,
                const SrNetPin& b);

    const EndPoint& start() const { return ends_[0]; }
    const EndPoint& target() const { return ends_[1]; }
    const Box& window() const { return window_; }
    /// The indices of the cells to which the search may move.
    const Box& cells() const { return cells_; }

    [[gnu::always_inline]] SteeredPoint cr_cell_point(const Site& site) const
    {
        // Every move of a search asks twice, so the common case stays short: no steering, and out of the
        // ends' reach. An end there lies on its grid point, where nothing shifts it.
        if (steered_layers_ & 1U << site.layer)
            return point_near(site);
        if (!adjustment_.may_shift(site.index))
            return {grid_.point_at(site.index)};
        if (site.index == ends_[0].site.index || site.index == ends_[1].site.index)
            return point_near(site);
        return {adjustment_.grid_point_adjust(site.index, grid_.point_at(site.index))};
    }

    /// Whether the cell and its eight neighbours on its layer all lie on their grid points, where neither
    /// steering nor the ends' shifts move them.
    bool cr_block_on_grid(const Site& site) const
    {
        return !(steered_layers_ & 1U << site.layer) && !adjustment_.may_shift_around(site.index);
    }
    Point grid_point(Point index) const { return grid_.point_at(index); }
    bool is_unsteered(int layer) const { return !(steered_layers_ & 1U << layer); }

private:
    SteeredPoint point_near(const Site& site) const;

    RoutingGrid grid_;
    const PinRows& pin_rows_;
    std::array<EndPoint, 2> ends_;
    EndAdjustment adjustment_;
    /// One bit for each layer on which pin rows steer the points.
    uint32_t steered_layers_ = 0;
    Box window_;
    Box cells_;
};

} // namespace tessel::ripup
