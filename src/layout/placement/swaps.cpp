/*
 * Rewrites the nets for a gate or pin swap. Both kinds become a list of pin replacements and go
 * through carry_out, which checks for room, replaces the pins, renews the power nets and updates
 * the swap list. Only the wiring changes; the parts stay where they are.
 */
#include "layout/placement/swaps.h"

#include "layout/placement/power_nets.h"

#include <algorithm>

namespace tessel::placement {
namespace {

/// Whatever is connected to `from` goes to `to`. The first that fits a pin holds.
struct Reconnection {
    PartPin from;
    PartPin to;
};

void renew_power_pins(PlacementState& state, int part)
{
    // The pins are read back from state.nets, so the nets must be rewritten by now. Removing first
    // keeps pins from being entered twice, also when both sides of a swap are the same part. The
    // part must be placed, as adding doesn't test for it.
    lay_power_remove_part(state, part);
    lay_power_add_part(state, part);
}

void lay_record_swap(SwapList& swaps, SwapRecord swap)
{
    if (swap.part_b < swap.part_a || swap.pin_b < swap.pin_a) {
        std::swap(swap.part_a, swap.part_b);
        std::swap(swap.pin_a, swap.pin_b);
    }
    if (!swaps.empty() && swaps.back() == swap)
        swaps.pop_back();
    else
        swaps.push_back(swap);
}

Result<> carry_out(PlacementState& state, const SwapRecord& swap, const std::vector<Reconnection>& changes)
{
    // Tested before the first change, so a failure leaves the state as it was.
    if (state.swaps.size() >= max_swap_records)
        return Failure{"Too much data to store! - Exit and re-enter"};

    bool changed = false;
    bool power_changed = false;
    for (Net& net : state.nets) {
        for (PartPin& pin : net.pins) {
            const auto change = std::ranges::find(changes, pin, &Reconnection::from);
            if (change == changes.end())
                continue;
            // Each pin is replaced at most once, so one sent from a to b isn't sent back by the
            // opposite entry.
            pin = change->to;
            changed = true;
            power_changed = power_changed || net.is_power();
        }
    }
    if (power_changed) {
        renew_power_pins(state, swap.part_a);
        renew_power_pins(state, swap.part_b);
    }
    if (changed)
        lay_record_swap(state.swaps, swap);
    return {};
}

} // namespace

Result<> lay_swap_gates(PlacementState& state, const Gate& source, const Gate& destination)
{
    std::vector<Reconnection> changes;
    const auto send = [&](const Gate& from, const Gate& to) {
        // Terminals are paired by their place in the list, so both gates need the same number of
        // pins: 1, 2, 3 and 4, 5, 6 give 1 to 4, 2 to 5 and 3 to 6.
        for (std::size_t terminal = 0; terminal < from.pins.size(); ++terminal)
            changes.push_back({{from.part, from.pins[terminal].number}, {to.part, to.pins[terminal].number}});
    };
    send(source, destination);
    send(destination, source);
    return carry_out(
        state,
        {SwapKind::gate, source.part, destination.part, source.pins[0].number, destination.pins[0].number},
        changes);
}

Result<> lay_swap_pins(PlacementState& state, int part, int pin_a, int pin_b)
{
    const PartPin a{part, pin_a};
    const PartPin b{part, pin_b};
    return carry_out(state, {SwapKind::pin, part, part, pin_a, pin_b}, {{a, b}, {b, a}});
}

} // namespace tessel::placement
