/*
 * Turns nets into straight links between pin positions. Signal nets get their pairs from a
 * spanning tree found on each call, while power nets use the pairs stored in state.power, whose
 * indices hold only if no pin is left out of the point list. DynamicLinks splits the work for
 * dragging: the constructor gathers points and power pairs, fit weighs them, and at places them.
 */
#include "layout/placement/rats_nest.h"

#include "platform/scope_exit.h"

#include <cstdlib>

namespace tessel::placement {
namespace {

// What counts against the maximum number of dynamic links. A signal pin is one link.
constexpr std::size_t weight_of_pin = 3;
constexpr std::size_t weight_of_power_pair = 2;
constexpr std::size_t weight_of_net = 1;

void add_links(Links& links, std::span<const SpanPoint> points, std::span<const SpanPair> pairs,
               Point offset = {})
{
    const auto position = [&](int index) {
        return points[index].moves ? points[index].at + offset : points[index].at;
    };
    for (const SpanPair pair : pairs)
        links.push_back({position(pair.from), position(pair.to)});
}

} // namespace

Links lay_span_net(const PlacementState& state, const Net& net)
{
    const PowerNet* power = net.is_power() ? &state.power[net.power_index()] : nullptr;
    std::vector<SpanPoint> points;
    // A PowerNet holds the pins of all nets with its name, so each of those nets gives the same
    // links. Its pins belong to placed parts, so the test below drops none and the pairs still
    // fit.
    for (const PartPin pin : power ? power->pins : net.pins) {
        if (state.parts[pin.part].placed)
            points.push_back({lay_pin_position(state, pin)});
    }
    Links links;
    add_links(links, points, power ? power->pairs : geo_spanning_tree(points));
    return links;
}

int64_t lay_net_length(const PlacementState& state, int part)
{
    int64_t length = 0;
    for (const Net& net : state.nets) {
        if (net.is_power() || !net.touches(part))
            continue;
        // Widened before the subtraction so that points far apart can't overflow. A link from (0,
        // 0) to (30, 40) counts 70.
        for (const auto [from, to] : lay_span_net(state, net))
            length += std::abs(int64_t{from.x} - to.x) + std::abs(int64_t{from.y} - to.y);
    }
    return length;
}

int64_t lay_net_length_probe(PlacementState& state, int part, Point at)
{
    // The part must be marked placed, since lay_span_net leaves out the pins of an unplaced one.
    const ScopedValue moved{state.parts[part].position, at};
    return lay_net_length(state, part);
}

DynamicLinks::DynamicLinks(const PlacementState& state, int part, Orientation orientation)
{
    const auto points_of = [&](const std::vector<PartPin>& pins) {
        std::vector<SpanPoint> points;
        for (const PartPin pin : pins) {
            // Pins of the dragged part are kept as offsets in the given orientation, whatever its
            // stored rotation.
            if (pin.part == part)
                points.push_back({lay_pin_offset(state, pin, orientation), true});
            else if (state.parts[pin.part].placed)
                points.push_back({lay_pin_position(state, pin)});
        }
        return points;
    };
    for (const Net& net : state.nets) {
        if (state.show_signals && !net.is_power() && net.touches(part))
            signal_groups_.push_back({points_of(net.pins)});
    }
    for (const PowerNet& net : state.power) {
        std::vector<SpanPair> pairs;
        // Only pairs that touch the part are kept, but all points stay, because the pairs index
        // them.
        std::ranges::copy_if(net.pairs, std::back_inserter(pairs), [&](SpanPair pair) {
            return net.pins[pair.from].part == part || net.pins[pair.to].part == part;
        });
        if (state.show_power && !pairs.empty())
            power_groups_.push_back({points_of(net.pins), std::move(pairs)});
    }
}

bool DynamicLinks::fit(int max_links) const
{
    std::size_t weight = 0;
    for (const Group& group : signal_groups_)
        weight += weight_of_net + weight_of_pin * group.points.size();
    for (const Group& group : power_groups_)
        weight += weight_of_net + weight_of_power_pair * group.pairs.size();
    // With max_links 35 the weight must stay below 105: one signal net of 34 pins weighs 1 + 3 *
    // 34 = 103 and fits, one of 35 weighs 106 and doesn't.
    return weight == 0 || weight < weight_of_pin * max_links;
}

Links DynamicLinks::at(Point at) const
{
    Links links;
    // The position goes in twice: once so that the tree is found with the part in place, once to
    // put its points there.
    for (const Group& group : signal_groups_)
        add_links(links, group.points, geo_spanning_tree(group.points, at), at);
    for (const Group& group : power_groups_)
        add_links(links, group.points, group.pairs, at);
    return links;
}

} // namespace tessel::placement
