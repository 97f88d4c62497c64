/*
 * Hands out net codes in rounds whose order matters. All new nets start at code 0, which stands
 * for no code yet. Nets with identical pins take over their codes first, then each old net that
 * still has a code offers it to the new net most like it, and the remaining nets get fresh codes.
 * The old nets are a copy, in which a code handed on by the first round is set to 0. Last, codes
 * that nobody took over are removed from the job's artwork and routes.
 */
#include "lists/netcodes/carry_over.h"

#include "database/checkout.h"
#include "database/job.h"

#include <algorithm>
#include <map>
#include <set>

namespace tessel {

namespace {

using CodeSet = std::set<int>;

/// Each search starts behind the last match, so two lists in the same order take a single pass.
void carry_identical_nets(NetList& old_nets, NetList& new_nets)
{
    size_t start = 0;
    for (NetRecord& old_net : old_nets) {
        for (size_t tried = 0; tried < new_nets.size(); ++tried) {
            // The search wraps round, so a net that has moved towards the front of the list is
            // found as well.
            const size_t position = (start + tried) % new_nets.size();
            NetRecord& net = new_nets[position];
            if (net.net_code == 0 && net.pins == old_net.pins) {
                // Clearing the old net's code keeps it out of the second round, so the same code
                // isn't handed on twice.
                net.net_code = std::exchange(old_net.net_code, 0);
                start = position + 1;
                break;
            }
        }
    }
}

/// Counted over the smaller net, so a pin that stands twice in it counts twice.
int pins_in_common(const NetRecord& old_net, const NetRecord& new_net)
{
    const bool old_is_smaller = old_net.pins.size() < new_net.pins.size();
    const auto& counted = old_is_smaller ? old_net.pins : new_net.pins;
    const auto& other = old_is_smaller ? new_net.pins : old_net.pins;
    return static_cast<int>(std::ranges::count_if(
        counted, [&](NetPin pin) { return std::ranges::find(other, pin) != other.end(); }));
}

void carry_similar_nets(const NetList& old_nets, NetList& new_nets)
{
    // Only nets that share a pin with the old net become candidates. The entries point into
    // `new_nets`, which must not grow or shrink while they are in use.
    std::multimap<NetPin, NetRecord*> nets_by_pin;
    for (NetRecord& net : new_nets)
        for (const NetPin pin : net.pins)
            nets_by_pin.emplace(pin, &net);

    for (const NetRecord& old_net : old_nets) {
        if (old_net.net_code == 0)
            continue;
        std::set<NetRecord*> candidates; // In list order, so that the earliest wins a tie.
        for (const NetPin pin : old_net.pins)
            for (auto [entry, end] = nets_by_pin.equal_range(pin); entry != end; ++entry)
                if (entry->second->net_code == 0)
                    candidates.insert(entry->second);
        // If an old net of four pins is now split into nets with three and one of them, the one
        // with three takes the code and the other gets a fresh one.
        const auto best = std::ranges::max_element(
            candidates, {}, [&](const NetRecord* net) { return pins_in_common(old_net, *net); });
        if (best != candidates.end())
            (*best)->net_code = old_net.net_code;
    }
}

void give_fresh_codes(NetList& nets, const CodeSet& carried)
{
    int code = 1;
    for (NetRecord& net : nets) {
        if (net.net_code != 0)
            continue;
        // With codes 1 and 3 carried over, the first two nets without a code get 2 and 4.
        while (carried.contains(code))
            ++code;
        net.net_code = code++;
    }
}

/// An ended net's code may at once be another net's, so nothing must go on using it.
void forget_ended_nets(const CodeSet& carried)
{
    const auto has_ended = [&](int code) { return code != 0 && !carried.contains(code); };
    ArtworkLayers layers = job().layers;
    for (ItemList& layer : layers)
        for (Item& item : layer)
            if (has_ended(item.net_code))
                item.net_code = 0;
    job_checkin_layers(layers);

    RouteList routes = job().routes;
    std::erase_if(routes, [&](const RouteEntry& entry) { return has_ended(entry.net_code); });
    job_checkin_routes(routes);
}

} // namespace

void pw_carry_over_netcodes(NetList& new_nets)
{
    for (NetRecord& net : new_nets)
        net.net_code = 0;
    NetList old_nets = job().nets;
    carry_identical_nets(old_nets, new_nets);
    carry_similar_nets(old_nets, new_nets);

    // Collected before the fresh codes are given out. A fresh code may equal that of an ended net,
    // and if it stood in this set, the ended net's copper would pass to the new net. The set may
    // also hold 0, which does no harm as fresh codes start at 1.
    CodeSet carried;
    for (const NetRecord& net : new_nets)
        carried.insert(net.net_code);
    give_fresh_codes(new_nets, carried);
    forget_ended_nets(carried);
}

} // namespace tessel
