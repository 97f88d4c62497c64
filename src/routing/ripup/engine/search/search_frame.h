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

    SteeredPoint cr_cell_point(const Site& site) const
    {
        // Where the two ends' adjustments overlap, they would pull each other off their pins.
        for (const EndPoint& end : ends_)
            if (end.is_at(site))
                return {end.at};
        const SteeredPoint steered = pin_rows_.sr_pinrow_snap(grid_.point_at(site.index), site.layer);
        return {adjustment_.grid_end_adjust(steered.at), steered.effect};
    }

private:
    RoutingGrid grid_;
    const PinRows& pin_rows_;
    std::array<EndPoint, 2> ends_;
    EndAdjustment adjustment_;
    Box window_;
    Box cells_;
};

} // namespace tessel::ripup
