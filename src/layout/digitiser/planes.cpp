/*
 * Builds the contents of power plane layers from the pads on the drilled layer. Reliefs for the
 * pins of the plane's net come first; then a walk over the drilled pads adds reliefs for the net's
 * own vias and antipads at the points that have no relief yet. Pads missing from the drilled layer
 * leave no mark on a plane, so they must be laid before it is built.
 */
#include "layout/digitiser/planes.h"

#include "database/pad_lookup.h"
#include "database/pins.h"
#include "platform/text.h"

#include <algorithm>
#include <set>

namespace tessel {
namespace {

Item plane_pad(ItemKind kind, int size_index, Point at)
{
    Item pad = make_pad(kind, size_index, at);
    pad.area = true;
    return pad;
}

// Several nets can carry the name, and the pins of each are taken. The size comes from the pad
// found at the pin's position, so a pin without a drilled pad there gets no relief.
ItemList reliefs_at_pins(const Design& design, int name_index)
{
    const PinLocator locator{design.parts, design.outlines};
    const PadLookup drilled_pads{design.layers[drilled_layer]};
    ItemList reliefs;
    for (const NetRecord& net : design.nets) {
        if (net.name_index != name_index)
            continue;
        for (const NetPin pin : net.pins)
            if (const auto pad = locator.locate(pin); pad && pad->layer == drilled_layer)
                if (const auto size_index = drilled_pads.pick_size_at_point(pad->position))
                    reliefs.push_back(plane_pad(ItemKind::heat_relief, *size_index, pad->position));
    }
    return reliefs;
}

ItemList dig_build_plane(const Design& design, int name_index)
{
    ItemList plane = reliefs_at_pins(design, name_index);
    std::set<Point> relieved;
    for (const Item& relief : plane)
        relieved.insert(relief.position());

    const auto net = std::ranges::find(design.nets, name_index, &NetRecord::name_index);
    // The first net of this name supplies the code. Without such a net the code is 0, no via
    // counts as the plane's own, and each drilled pad gets an antipad.
    const int net_code = net == design.nets.end() ? 0 : net->net_code;
    for (const Item& pad : design.layers[drilled_layer]) {
        if (!is_pad(pad.kind))
            continue;
        // A via placed by hand has no net code, and belongs to no plane.
        const bool own_via = pad.size_index == via_size_index && net_code != 0 && pad.net_code == net_code;
        for (const Point at : pad.points)
            if (own_via || !relieved.contains(at))
                plane.push_back(
                    plane_pad(own_via ? ItemKind::heat_relief : ItemKind::antipad, pad.size_index, at));
    }
    return plane;
}

} // namespace

std::vector<int> dig_plane_layers(const JobParameters& parameters)
{
    std::vector<int> layers;
    for (int layer = first_inner_layer; layer < layer_count && std::ssize(layers) < power_net_count; ++layer)
        if (!plane_name(parameters, layer).empty())
            layers.push_back(layer);
    return layers;
}

void dig_power_planes(Design& design, std::span<const int> layers, Progress& progress)
{
    int done = 0;
    for (const int layer : layers) {
        progress.status(
            strprintf("Creating layer %d (%s)", layer, plane_name(design.parameters, layer).c_str()));
        // The new list is complete before it replaces the old one. Since each plane is read from
        // the drilled layer, that layer must not be among those given.
        design.layers[layer] = dig_build_plane(design, design.parameters.planes[layer]);
        progress.advance(++done, static_cast<int>(layers.size()));
    }
}

} // namespace tessel
