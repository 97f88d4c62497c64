/*
 * Turns the settings of a pass into the charges of a search, and from these estimates what the
 * rest of a path costs. The constructor scales and clamps each setting once, and `cr_estimate`
 * then compares a few simple path shapes by their totals.
 */
#include "routing/ripup/engine/search/pass_costs.h"

namespace tessel::ripup {
namespace {

constexpr int64_t cost_scale = 25;
constexpr int most_gravity_distance = 14;
constexpr int most_gravity_strength = 50;

int64_t scaled_cost(int setting)
{
    // A negative setting counts as zero, and the product is 64 bits wide. A setting of 4 gives
    // 100, as much as one plain step.
    return std::max(setting, 0) * cost_scale;
}

PathCost cheaper(const PathCost& first, const PathCost& second)
{
    return second.total() < first.total() ? second : first;
}

} // namespace

PassCosts::PassCosts(const RouterPassSettings& pass, CostLimit cost_limit)
    : turn(scaled_cost(pass.direction_change_cost)), away(scaled_cost(pass.away_cost)),
      wrong_way(scaled_cost(pass.wrong_way_cost)), diagonal(scaled_cost(pass.diagonal_cost)),
      via(scaled_cost(pass.via_cost)), major_overshoot(std::clamp(pass.major_overshoot, 0, max_length)),
      minor_overshoot(std::clamp(pass.minor_overshoot, 0, max_length)),
      gravity_distance(std::clamp(pass.gravity_distance, 0, most_gravity_distance)),
      gravity_strength(std::clamp(pass.gravity_strength, 0, most_gravity_strength)),
      rip_fixed_routes(pass.rip_fixed_routes), necking(pass.neck_and_bend & RouterPassSettings::allow_necking)
{
    // Otherwise `limit` keeps its default, the largest 32-bit value.
    if (cost_limit == CostLimit::from_pass)
        limit = scaled_cost(pass.max_route_cost);
}

PathCost PassCosts::cr_estimate(const SrLayers& layers, Point apart, int layer, int target_layer,
                                int step_cost) const
{
    const PathCost by_via{via, int64_t{step_cost} * (apart.x + apart.y)};
    if (target_layer != layer && target_layer != every_layer)
        return by_via;

    const int64_t per_column = layers.is_wrong_way(layer, true) ? wrong_way : 0;
    const int64_t per_row = layers.is_wrong_way(layer, false) ? wrong_way : 0;
    // For 5 columns, 3 rows and a step cost of 100, three diagonals give a distance of 2 * 100 + 3
    // * 140 = 620, against 800 with none.
    const auto with_diagonals = [&](int64_t diagonals) {
        const int64_t columns = apart.x - diagonals;
        const int64_t rows = apart.y - diagonals;
        return PathCost{columns * per_column + rows * per_row + diagonals * diagonal,
                        (columns + rows) * step_cost + diagonals * diagonal_step_cost(step_cost)};
    };

    PathCost best = with_diagonals(0);
    if (const int most_diagonals = std::min(apart.x, apart.y); most_diagonals > 0) {
        best.penalty += turn;
        // The cost is linear in the number of diagonals, so one and the most cover all the numbers
        // between.
        best = cheaper(cheaper(best, with_diagonals(1)), with_diagonals(most_diagonals));
    }
    return target_layer == every_layer ? cheaper(best, by_via) : best;
}

} // namespace tessel::ripup
