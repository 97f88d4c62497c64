/*
 * Gathers the pins on power nets by power name, and joins them into pairs on request. A PowerNet's
 * pairs are indices into its own pins, so pins may be added at the end while pairs exist, but
 * removing pins must drop the pairs. The pins come from state.nets, which must be filled in first.
 */
#include "layout/placement/power_nets.h"

#include "layout/power_order.h"
#include "platform/text.h"

#include <utility>

namespace tessel::placement {
namespace {

template <typename Wanted>
void add_power_pins(PlacementState& state, Wanted wanted)
{
    for (const Net& net : state.nets) {
        // Nets with the same power name share one PowerNet, so their pins end up in the same list.
        if (net.is_power())
            std::ranges::copy_if(net.pins, std::back_inserter(state.power[net.power_index()].pins), wanted);
    }
}

void lay_power_connect(const PlacementState& state, PowerNet& net, PowerTrackBias bias,
                       const SpanProgress& progress)
{
    std::vector<SpanPoint> points;
    for (const PartPin pin : net.pins)
        points.push_back({lay_pin_position(state, pin)});
    net.pairs = power_connection_order(points, bias, progress);
}

} // namespace

void lay_power_init(PlacementState& state)
{
    state.power = {};
    add_power_pins(state, [&](PartPin pin) { return state.parts[pin.part].placed; });
}

void lay_power_add_part(PlacementState& state, int part)
{
    add_power_pins(state, [&](PartPin pin) { return pin.part == part; });
}

void lay_power_remove_part(PlacementState& state, int part)
{
    // Erasing pins shifts the indices of those behind them, which the old pairs would then
    // misname.
    lay_power_invalidate(state);
    for (PowerNet& net : state.power)
        std::erase_if(net.pins, [&](PartPin pin) { return pin.part == part; });
}

void lay_power_invalidate(PlacementState& state)
{
    state.show_power = state.power_current = false;
    for (PowerNet& net : state.power)
        net.pairs.clear();
}

void lay_power_reconnect(PlacementState& state, const JobParameters& parameters, const StatusLine& status)
{
    for (int index = 0; index < power_net_count; ++index) {
        // Starts at -1 so that 0 is shown; after that a percentage is passed on only when it
        // differs from the last.
        int percent_shown = -1;
        const auto lay_power_progress = [&](int percent) {
            if (status && std::exchange(percent_shown, percent) != percent)
                status(strprintf("Power reconnect %s:   %d %% done", parameters.power_names[index].c_str(),
                                 percent));
        };
        lay_power_progress(0);
        lay_power_connect(state, state.power[index], parameters.digitiser.power_bias, lay_power_progress);
    }
    if (status)
        status("Power reconnect finished");
}

} // namespace tessel::placement
