// Pin-row steering: bends the grid lines beside the gaps in rows of pins, so that two tracks fit through a
// gap that the plain grid would give to one.
#pragma once

#include "routing/ripup/engine/search/packed_grid.h"
#include "routing/ripup/engine/search/routing_grid.h"
#include "routing/ripup/engine/store/board.h"

namespace tessel::ripup {

struct TrackRule {
    int32_t width = 0;
    int32_t clearance = 0;
};

struct SteeredPoint {
    enum class Effect { none, moved, blocked };

    Point at;
    Effect effect = Effect::none;
};

class PinRows {
public:
    void sr_pinrow_setup(const SrBoard& board, const RoutingGrid& grid, const Box& extents, TrackRule normal,
                         TrackRule necked);
    void sr_pinrow_release() { layers_.clear(); }
    /// Near the ends of the connection being searched, nothing is steered.
    void sr_pinrow_set_ends(Point start, Point target) { ends_ = {start, target}; }

    /// Whether any point of this layer may be steered.
    bool sr_pinrow_steers(int layer) const { return !layers_.empty() && layers_[layer].offset > 0; }
    SteeredPoint sr_pinrow_snap(Point at, int layer) const
    {
        return sr_pinrow_steers(layer) ? steer(at, layers_[layer]) : SteeredPoint{at};
    }

private:
    struct Layer {
        /// How far the lines beside a gap's centre line move towards it.
        int32_t offset = 0;
        PackedGrid<3> cells;
    };

    SteeredPoint steer(Point at, const Layer& layer) const;

    RoutingGrid grid_;
    std::array<Point, 2> ends_;
    std::vector<Layer> layers_;
};

} // namespace tessel::ripup
