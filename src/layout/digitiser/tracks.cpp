/*
 * Turns nets into two-pin connections and stores each as a track or as a route list entry. For one
 * net, the pins are located, a connection order is worked out over them, and the pairs that traced
 * copper already joins are dropped before the rest are laid. The traced groups must be loaded
 * before the first net is digitised, or nothing is left out. The settings are used as they stand,
 * so they should have been corrected beforehand.
 */
#include "layout/digitiser/tracks.h"

#include "database/pins.h"
#include "layout/power_order.h"

#include <cstdlib>
#include <deque>
#include <map>
#include <set>

namespace tessel {
namespace {

constexpr int usual_signal_size_index = 4;
constexpr int usual_power_size_index = 11;

// Both bounds are allowed values. A value outside them is not moved to the nearer bound: a signal
// width index of -1 becomes 4, not 0.
template <typename Value>
void correct(Value& value, Value lowest, Value highest, Value usual)
{
    if (value < lowest || value > highest)
        value = usual;
}

// Each type is ruled out by the opposite setting: a power net by signal, a signal net by power.
// The setting for both equals neither, so it lets both through.
bool is_of_chosen_type(const NetRecord& net, const DigitiserSettings& settings)
{
    return settings.tracks != (net.is_power() ? DigitiserTracks::signal : DigitiserTracks::power);
}

class TrackDigitiser {
public:
    explicit TrackDigitiser(Design& design)
        : design_(design), parameters_(design.parameters), locator_(design.parts, design.outlines)
    {
    }

    /// False when the trace connects no two pads.
    bool leave_out_connections_of(const TraceData& trace)
    {
        // A group of fewer than two pads joins nothing and is passed over.
        for (const TraceGroup& group : trace.groups) {
            const std::vector<TracePad> pads = group.pads();
            if (pads.size() < 2)
                continue;
            // The map keeps pointers to these sets. A deque leaves its elements where they are
            // when it grows at the end; a vector could move them and leave the pointers dangling.
            const std::set<TracePad>& kept = traced_groups_.emplace_back(pads.begin(), pads.end());
            for (const TracePad& pad : pads)
                first_group_of_pad_.emplace(pad, &kept);
        }
        return !traced_groups_.empty();
    }

    void dig_nets_of_chosen_type(Progress& progress)
    {
        int done = 0;
        for (const NetRecord& net : design_.nets) {
            progress.advance(done++, static_cast<int>(design_.nets.size()));
            if (is_of_chosen_type(net, parameters_.digitiser))
                dig_net(net);
        }
    }

    // Lays the connections of one net, whatever its type, unless it is a power net that a plane
    // serves.
    void dig_net(const NetRecord& net)
    {
        if (net.is_power() && has_power_plane(parameters_.planes, net.name_index))
            return;
        const int size_index = net.is_power() ? parameters_.power_size_index : parameters_.signal_size_index;
        // Goes by the width and not by the net's type: if both widths are 11, signal nets are
        // ordered as power nets too.
        const bool power_width = size_index == parameters_.power_size_index;

        std::vector<RouteEnd> pins;
        // Pins that can't be located or have no valid layer drop out here, before the ordering, so
        // the pair indexes below refer to this shortened list.
        for (const NetPin pin : net.pins)
            if (const auto pad = locator_.locate(pin); pad && pad->layer < layer_count)
                pins.push_back({pad->position, pad->layer, pad->style});
        // The order is worked out over all the pins, and joined pairs are dropped afterwards. With
        // pairs A-B and B-C and a traced group that holds A and B, just B-C is laid.
        for (const SpanPair pair : connection_order(pins, power_width))
            if (!already_connected(pins[pair.from], pins[pair.to]))
                lay({pins[pair.from], pins[pair.to], size_index, power_width, net.net_code});
    }

private:
    // The points go in the same order as the pins, so the indexes in the result hold for both
    // lists.
    std::vector<SpanPair> connection_order(const std::vector<RouteEnd>& pins, bool power_width) const
    {
        std::vector<SpanPoint> points;
        for (const RouteEnd& pin : pins)
            points.push_back({pin.position});
        return power_width ? power_connection_order(points, parameters_.digitiser.power_bias)
                           : geo_spanning_tree(points);
    }

    /// Whether the first traced group that holds `a` holds `b` too.
    bool already_connected(const RouteEnd& a, const RouteEnd& b) const
    {
        const auto group = first_group_of_pad_.find({a.position, a.layer});
        return group != first_group_of_pad_.end() && group->second->contains({b.position, b.layer});
    }

    // An end that is not on the drilled layer fixes the layer, the first end before the second.
    // With both ends drilled the direction decides: a run of 300 by 200 goes to the horizontal
    // layer, while 200 by 200 goes to the vertical one, because a tie is not less.
    int track_layer(const RouteEntry& route) const
    {
        for (const int layer : {route.a.layer, route.b.layer})
            if (layer != drilled_layer)
                return layer;
        const Point run = route.b.position - route.a.position;
        const DigitiserSettings& settings = parameters_.digitiser;
        return std::abs(run.y) < std::abs(run.x) ? settings.horizontal_layer : settings.vertical_layer;
    }

    void lay(const RouteEntry& route)
    {
        // Either way the connection is added to what is there already; nothing old is removed.
        if (parameters_.digitiser.routing == DigitiserRouting::automatic)
            design_.routes.push_back(route);
        else
            design_.layers[track_layer(route)].push_back(
                make_track(route.size_index, {route.a.position, route.b.position}, route.net_code));
    }

    Design& design_;
    const JobParameters& parameters_;
    PinLocator locator_;
    /// The pads of each traced group that joins two or more.
    std::deque<std::set<TracePad>> traced_groups_;
    // Points into traced_groups_. A pad that is in several groups stays with the first, because
    // emplace does not overwrite. A copy of the digitiser would still point into the sets of the
    // one it was copied from.
    std::map<TracePad, const std::set<TracePad>*> first_group_of_pad_;
};

} // namespace

void dig_correct_settings(JobParameters& parameters)
{
    DigitiserSettings& settings = parameters.digitiser;
    // The enumerators are compared by value, so the first and last of each enumeration must remain
    // its lowest and highest.
    correct(settings.tracks, DigitiserTracks::signal, DigitiserTracks::signal_and_power,
            DigitiserTracks::signal);
    correct(settings.routing, DigitiserRouting::manual, DigitiserRouting::automatic,
            DigitiserRouting::manual);
    correct(settings.scope, DigitiserScope::all_nets, DigitiserScope::named_net, DigitiserScope::all_nets);
    correct(settings.power_bias, PowerTrackBias::unbiased, PowerTrackBias::vertical,
            PowerTrackBias::unbiased);
    // The dialog takes no layer 0, and could not be closed with Ok if it opened with one.
    correct(settings.horizontal_layer, top_layer, layer_count - 1, top_layer);
    correct(settings.vertical_layer, top_layer, layer_count - 1, bottom_layer);
    correct(parameters.signal_size_index, 0, size_index_count - 1, usual_signal_size_index);
    correct(parameters.power_size_index, 0, size_index_count - 1, usual_power_size_index);
}

void dig_tracks(Design& design, Progress& progress)
{
    TrackDigitiser{design}.dig_nets_of_chosen_type(progress);
}

Result<> dig_remaining_tracks(Design& design, const std::optional<TraceData>& trace, Progress& progress)
{
    // The groups are loaded before any net is digitised, so a failure leaves the design as it was.
    TrackDigitiser digitiser{design};
    if (!trace || !digitiser.leave_out_connections_of(*trace))
        return Failure{"No trace data - Cannot Digitise Remaining."};
    digitiser.dig_nets_of_chosen_type(progress);
    return {};
}

void dig_named_tracks(Design& design, int name_index)
{
    TrackDigitiser digitiser{design};
    for (const NetRecord& net : design.nets)
        if (net.name_index == name_index)
            digitiser.dig_net(net);
}

std::vector<int> dig_net_choices(const Design& design)
{
    std::set<int> indexes;
    for (const NetRecord& net : design.nets)
        if (net.name_index != unnamed_net && is_of_chosen_type(net, design.parameters.digitiser))
            indexes.insert(net.name_index);
    return {indexes.begin(), indexes.end()};
}

} // namespace tessel
