/*
 * Takes the engine through the enabled steps until one ends with a status other than ok. For each
 * step `run_steps` sets the rules and passes first, and `run_step` then picks the engine call.
 * `passes_of_step` also serves the check before a run, so both see the same passes.
 */
#include "routing/ripup/step_driver.h"

namespace tessel::ripup {
namespace {

SrRules rules_of(const JobParameters& parameters)
{
    const RouterParameters& router = parameters.router;
    // A size index outside the table takes the nearest end: -1 reads entry 0.
    const auto width_of = [&](int size_index) {
        return parameters.sizes[std::clamp(size_index, 0, size_index_count - 1)].track;
    };
    return {router.min_clearance, router.necked_clearance, router.profile_clearance,
            width_of(router.necked_signal_size_index), width_of(router.necked_power_size_index)};
}

SrStatus run_step(SrEngine& engine, const RouterParameters& router, RouterStep step)
{
    switch (step) {
    case RouterStep::power_pattern:
        return engine.sr_power_pattern(router.power_pattern);
    case RouterStep::power_cost:
        return engine.sr_cost_step(NetKind::power);
    case RouterStep::power_rip_retry:
        return engine.sr_rip_step(NetKind::power);
    case RouterStep::signal_memory:
        return engine.sr_signal_memory(router.signal_memory);
    case RouterStep::signal_cost:
        return engine.sr_cost_step(NetKind::signal);
    case RouterStep::signal_rip_retry:
        return engine.sr_rip_step(NetKind::signal);
    // Both optimise steps come here; they differ by the passes that were set just before.
    default:
        return engine.sr_optimise_step();
    }
}

} // namespace

const char* step_name(RouterStep step)
{
    // Indexed by the step's value, so the order must be that of `RouterStep`.
    constexpr std::array names{"Power-P",  "Power-C",  "Power-R", "Memory",
                               "Signal-C", "Signal-R", "Optim-I", "Optim-F"};
    return names[static_cast<int>(step)];
}

SrPasses passes_of_step(const RouterParameters& router, RouterStep step)
{
    const std::span records{router.passes(step)};
    // Without records the clamp below would have an upper bound of 0 under a lower bound of 1,
    // which `std::clamp` does not allow.
    if (records.empty())
        return {};
    // Passes count from 1. Start pass 3 of 8 skips two records and leaves six; a start pass of 0
    // is taken as 1. The pass count goes along uncut and may be more than the records left.
    const int start = std::clamp(router.step(step).start_pass, 1, static_cast<int>(records.size()));
    return {records.subspan(start - 1), router.step(step).pass_count};
}

SrStatus run_steps(SrEngine& engine, const JobParameters& parameters,
                   const std::function<void(RouterStep)>& entering)
{
    using enum RouterStep;
    const RouterParameters& router = parameters.router;
    SrStatus status = SrStatus::ok;
    // Does nothing once a step has failed or been stopped, so the calls below need no test of
    // their own.
    const auto run = [&](RouterStep step) {
        if (status != SrStatus::ok || !router.step(step).enabled)
            return;
        entering(step);
        engine.sr_set_pass(rules_of(parameters), passes_of_step(router, step));
        status = run_step(engine, router, step);
    };

    for (const RouterStep step : {power_pattern, power_cost, power_rip_retry, signal_memory, signal_cost})
        run(step);
    // Counts the rounds after the first: a loop count of 2 allows three in all. With the rip-retry
    // step disabled there is one round, in which the interim optimise can still run.
    int repeats_left = router.step(signal_rip_retry).enabled ? router.loop_count : 0;
    do {
        run(signal_rip_retry);
        // The interim optimise is there to make room for what is still missing.
        if (engine.sr_unrouted() != 0)
            run(interim_optimise);
    } while (status == SrStatus::ok && engine.sr_unrouted() != 0 && repeats_left-- > 0);
    // Also runs when connections are still missing after the last round.
    run(final_optimise);
    return status;
}

} // namespace tessel::ripup
