/*
 * Builds the rip-up router's default parameters and picks the record that a given pass runs with.
 * Two helpers, one for cost passes and one for rip-up passes, complete a common record with their
 * own limits. The constructor fills the record tables first, because it then derives the steps'
 * pass counts from their sizes.
 */
#include "database/router_settings.h"

#include <algorithm>

namespace tessel {

namespace {

constexpr int default_pitch = 50;
constexpr int default_gravity_distance = 2;

// The tables below fill this by position: {20, 9, 15, 0, 12} charges 20 for a direction change, 9
// for away, 15 for wrong way, nothing for a diagonal and 12 for a via.
struct Costs {
    int direction_change;
    int away;
    int wrong_way;
    int diagonal;
    int via;
};

RouterPassSettings pass(Costs costs, int overshoot, int gravity_strength)
{
    // Fields not named here keep their defaults, so the limits stay 0 until the caller sets its
    // own. A pass without gravity strength gets no gravity distance either.
    return {.direction_change_cost = costs.direction_change,
            .away_cost = costs.away,
            .wrong_way_cost = costs.wrong_way,
            .diagonal_cost = costs.diagonal,
            .via_cost = costs.via,
            .pitch = default_pitch,
            .major_overshoot = overshoot,
            .minor_overshoot = overshoot,
            .gravity_distance = gravity_strength > 0 ? default_gravity_distance : 0,
            .gravity_strength = gravity_strength};
}

RouterPassSettings cost_pass(Costs costs, int max_route_cost, int overshoot, int gravity_strength = 0)
{
    RouterPassSettings settings = pass(costs, overshoot, gravity_strength);
    settings.max_route_cost = max_route_cost;
    return settings;
}

RouterPassSettings rip_pass(Costs costs, int max_violations, int max_depth, int overshoot,
                            int gravity_strength = 0)
{
    RouterPassSettings settings = pass(costs, overshoot, gravity_strength);
    settings.max_violations = max_violations;
    settings.max_ripup_depth = max_depth;
    return settings;
}

} // namespace

RouterParameters::RouterParameters()
{
    // clang-format off
    passes(RouterStep::power_cost) = {
        cost_pass({20, 9, 15, 0, 12},  50,  200),
        cost_pass({15, 9, 15, 0, 12}, 100,  400),
        cost_pass({10, 9, 15, 0, 12}, 200, 1000)};
    passes(RouterStep::power_rip_retry) = {
        rip_pass({10, 3, 15, 0, 12}, 1,  5,  200),
        rip_pass({10, 3, 15, 0, 12}, 2, 10,  400),
        rip_pass({10, 3, 15, 0, 12}, 3, 10, 1000)};
    passes(RouterStep::signal_cost) = {
        cost_pass({10, 3, 4, 7, 6},  20,  200, 2),
        cost_pass({10, 3, 4, 7, 6},  25,  400, 2),
        cost_pass({10, 3, 4, 7, 6},  30,  600, 2),
        cost_pass({10, 3, 4, 7, 6},  50,  800, 2),
        cost_pass({10, 3, 4, 7, 6},  70, 1000, 2),
        cost_pass({10, 3, 4, 7, 6}, 200, 1000, 2)};
    passes(RouterStep::signal_rip_retry) = {
        rip_pass({10, 3, 4, 7,  8}, 2, 15,  200, 20),
        rip_pass({10, 3, 4, 7,  8}, 2, 20,  500, 30),
        rip_pass({ 5, 3, 4, 7, 10}, 3, 25, 1000, 40)};
    passes(RouterStep::interim_optimise) = {
        rip_pass({8, 2, 5, 7, 15}, 1,  5,  500, 15),
        rip_pass({8, 2, 2, 7, 15}, 3, 10, 1000, 15),
        rip_pass({8, 2, 2, 7, 15}, 5, 10, 1000, 15)};
    passes(RouterStep::final_optimise) = {
        rip_pass({20, 7, 6, 10, 200},  2,  2,  500, 10),
        rip_pass({20, 7, 6, 10, 300},  5,  5, 1000, 10),
        rip_pass({20, 7, 6, 10, 500}, 10, 15, 1000, 10)};
    // clang-format on

    for (int index = 0; index < router_step_count; ++index)
        steps[index].pass_count = std::max(1, static_cast<int>(pass_records[index].size()));
    // Directions alternate, starting with vertical, and just the first two entries are enabled.
    for (int index = 0; index < routing_layer_count; ++index)
        layers[index] = {index % 2 == 0 ? RoutingDirection::vertical : RoutingDirection::horizontal,
                         index < 2};
}

const RouterPassSettings& RouterParameters::pass_settings(RouterStep which, int pass) const
{
    const auto& records = passes(which);
    // Start pass 2 and pass 7 of the six signal cost records give index 8, which is cut to 5, the
    // last one. The sum is made in 64 bits so that large values can't overflow. The step must have
    // records, or the upper bound would be -1.
    return records[std::clamp<int64_t>(int64_t{step(which).start_pass} - 1 + pass, 0,
                                       std::ssize(records) - 1)];
}

} // namespace tessel
