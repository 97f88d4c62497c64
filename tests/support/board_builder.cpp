/*
 * Builds a Design in memory through chained calls, each of which adds to design_ and returns the
 * builder. Order matters: pads() and connections() work from the parts, outlines and nets present
 * at the call, and later additions are not picked up. The finished board is either copied out with
 * design() or made the current job with open().
 */
#include "support/board_builder.h"

#include "database/job.h"
#include "database/pins.h"

#include <algorithm>

namespace tessel {

namespace {

constexpr int pad_size_index = 1;

OutlinePad drilled_pad(Point offset, ItemKind kind = ItemKind::round_pad)
{
    return {drilled_layer, {kind, pad_size_index}, offset};
}

OutlinePad surface_pad(Point offset)
{
    return {top_layer, {ItemKind::square_finger_horizontal, pad_size_index}, offset};
}

OutlineLibrary sample_outlines()
{
    return {{"PIN", {drilled_pad({0, 0})}},
            {"AXIAL", {drilled_pad({0, 0}), drilled_pad({400, 0})}},
            {"DIL8",
             {drilled_pad({0, 0}, ItemKind::square_pad), drilled_pad({100, 0}), drilled_pad({200, 0}),
              drilled_pad({300, 0}), drilled_pad({300, 300}), drilled_pad({200, 300}),
              drilled_pad({100, 300}), drilled_pad({0, 300})}},
            {"SMD2", {surface_pad({0, 0}), surface_pad({200, 0})}}};
}

} // namespace

JobParameters sample_parameters()
{
    JobParameters parameters = par_builtin_defaults(par_defaults());
    parameters.prefixes = {{{"IC"}, {"R"}, {"C"}, {"D"}, {"Q"}, {"J"}}};
    parameters.planes[drilled_layer] = plane_drilled_pads;
    // Has to come before the lines that change single entries, because it overwrites them all. The
    // via entry is then replaced whole, the others just in their track width.
    parameters.sizes.fill({32, 60, 60, 12, 80, 24, 80, 24});
    parameters.sizes[via_size_index] = {20, 40, 40, 8, 80, 24, 80, 24};
    parameters.sizes[parameters.router.necked_signal_size_index].track = 8;
    parameters.sizes[parameters.router.necked_power_size_index].track = 20;
    parameters.sizes[parameters.power_size_index].track = 30;
    parameters.heat_reliefs.fill(
        {.track_width = 12, .clearance = 15, .channel_width = 15, .antipad_clearance = 20, .max_drill = 999});
    return parameters;
}

BoardBuilder::BoardBuilder() : design_{.parameters = sample_parameters(), .outlines = sample_outlines()} {}

BoardBuilder& BoardBuilder::profile(Point low, Point high)
{
    return rectangle(profile_outline_index, low, high);
}

BoardBuilder& BoardBuilder::keepout(Point low, Point high)
{
    return rectangle(profile_keepout_index, low, high);
}

BoardBuilder& BoardBuilder::rectangle(int size_index, Point low, Point high)
{
    // Repeats the first corner to close the outline. Low (1000, 1000) and high (4000, 3000) give
    // five points: (1000, 1000), (4000, 1000), (4000, 3000), (1000, 3000) and (1000, 1000) again.
    // The size index tells a board outline from a keepout.
    design_.profile.push_back(
        marked_new(make_track(size_index, {low, {high.x, low.y}, high, {low.x, high.y}, low})));
    return *this;
}

BoardBuilder& BoardBuilder::outline(OutlineRecord outline)
{
    lib_ol_add(design_.outlines, std::move(outline));
    return *this;
}

BoardBuilder& BoardBuilder::part(std::string_view reference, std::string outline, Point at, int rotation)
{
    // Resolved against the prefixes in the design at this moment, so a test that changes the
    // prefix list must do so before adding parts.
    design_.parts.push_back({.ref = ref(reference),
                             .outline = std::move(outline),
                             .position = at,
                             .rotation = rotation,
                             .placed = at != Point{}});
    return *this;
}

BoardBuilder& BoardBuilder::net(std::string name, const std::vector<std::string>& pins)
{
    // Noted before the name is moved from, as it is needed again afterwards.
    const bool named = !name.empty();
    if (named)
        design_.names.push_back(std::move(name));
    // Name indexes count from 1: after the push_back the list's size is the new name's index.
    add_net(named ? static_cast<int>(design_.names.size()) : unnamed_net, pins);
    return *this;
}

BoardBuilder& BoardBuilder::power_net(std::string name, const std::vector<std::string>& pins, int plane_layer)
{
    PowerNames& names = parameters().power_names;
    // Index of the first empty power name. If none is free it lies one past the end, and at()
    // refuses it.
    const auto slot = static_cast<int>(std::ranges::find(names, "") - names.begin());
    names.at(slot) = std::move(name);
    // The plane entry holds the power name's index, not the net code. The default layer 0 leaves
    // the planes alone.
    if (plane_layer > bottom_layer)
        parameters().planes[plane_layer] = first_power_name_index + slot;
    add_net(first_power_name_index + slot, pins);
    return *this;
}

void BoardBuilder::add_net(int name_index, const std::vector<std::string>& pins)
{
    // The size is read before the net is added, so the first net gets code 1 and 0 remains for
    // items without a net. Signal and power nets share this numbering.
    NetRecord net{name_index, static_cast<int>(design_.nets.size()) + 1};
    for (const std::string& text : pins)
        net.pins.push_back(pin(text));
    design_.nets.push_back(std::move(net));
}

BoardBuilder& BoardBuilder::pads()
{
    const PinLocator locator{design_.parts, design_.outlines};
    for (const PartRecord& part : design_.parts) {
        for (int number = 1; number <= max_pin_number; ++number) {
            const auto pad = locator.locate({part.ref, number});
            // Goes on to the next number instead of stopping, so an outline may have gaps in its
            // pin numbers.
            if (!pad)
                continue;
            const NetRecord* net = find_net_of_pin(design_.nets, {part.ref, number});
            // Appends to the layers and not to parts or nets, so the loop and the net pointer stay
            // valid.
            item(pad->layer,
                 make_pad(pad->style.kind, pad->style.size_index, pad->position, net ? net->net_code : 0));
        }
    }
    return *this;
}

BoardBuilder& BoardBuilder::connections()
{
    const PinLocator locator{design_.parts, design_.outlines};
    const auto end_at = [&](NetPin pin) {
        // A net pin without a pad makes value() throw here, so no route with a missing end is
        // added.
        const PlacedPad pad = locator.locate(pin).value();
        return RouteEnd{pad.position, pad.layer, pad.style};
    };
    for (const NetRecord& net : design_.nets) {
        const int width = net.is_power() ? parameters().power_size_index : parameters().signal_size_index;
        // Starting at 1 pairs each pin with the one before it: three pins give two routes, and a
        // net with one pin or none gives no route.
        for (size_t next = 1; next < net.pins.size(); ++next)
            design_.routes.push_back(
                {end_at(net.pins[next - 1]), end_at(net.pins[next]), width, net.is_power(), net.net_code});
    }
    return *this;
}

BoardBuilder& BoardBuilder::track(int layer, std::vector<Point> points, int net_code)
{
    return item(layer, make_track(parameters().signal_size_index, std::move(points), net_code));
}

BoardBuilder& BoardBuilder::via(Point at, int net_code)
{
    return item(drilled_layer, make_via(at, net_code));
}

BoardBuilder& BoardBuilder::item(int layer, Item item)
{
    design_.layers.at(layer).push_back(std::move(item));
    return *this;
}

PartRef BoardBuilder::ref(std::string_view text) const
{
    // "R1" becomes the index of prefix R, 2 in the sample list, with part number 1.
    return {job_part_prefix_index(design_.parameters.prefixes, text), job_part_ref_number(text)};
}

NetPin BoardBuilder::pin(std::string_view text) const
{
    return {ref(text), job_pin_ref_number(text)};
}

Point BoardBuilder::pin_position(std::string_view text) const
{
    // Builds a new locator for each call, so parts and outlines added since the last one are
    // found.
    return PinLocator{design_.parts, design_.outlines}.locate(pin(text)).value().position;
}

void BoardBuilder::open() const
{
    // The method is const, so the builder keeps its design and can be extended and opened again.
    job_adopt(design_);
}

} // namespace tessel
