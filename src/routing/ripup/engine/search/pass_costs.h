// What a pass charges for each kind of move, and the least that the rest of a path can cost.
#pragma once

#include "database/router_settings.h"
#include "routing/ripup/engine/store/board.h"

#include <limits>

namespace tessel::ripup {

/// The distance cost of one orthogonal step where no gravity lowers it.
constexpr int plain_step_cost = 100;
constexpr int diagonal_step_cost(int step_cost)
{
    return step_cost * 14 / 10;
}

/// Only the penalty counts against a pass's cost limit.
struct PathCost {
    int64_t penalty = 0;
    int64_t distance = 0;

    int64_t total() const { return penalty + distance; }
};

enum class CostLimit { from_pass, none };

struct PassCosts {
    int64_t turn = 0;
    int64_t away = 0;
    int64_t wrong_way = 0;
    int64_t diagonal = 0;
    int64_t via = 0;
    int64_t limit = std::numeric_limits<int32_t>::max();
    int32_t major_overshoot = 0;
    int32_t minor_overshoot = 0;
    int gravity_distance = 0;
    int gravity_strength = 0;
    bool rip_fixed_routes = false;
    bool necking = false;

    PassCosts() = default;
    PassCosts(const RouterPassSettings& pass, CostLimit cost_limit);

    /// The cheapest way over open board from a cell on `layer` to a target `apart` cells away.
    PathCost cr_estimate(const SrLayers& layers, Point apart, int layer, int target_layer,
                         int step_cost) const;
};

} // namespace tessel::ripup
