// The nets, and the copper that they already have, in the design file.
#include "database/pins.h"
#include "platform/text.h"
#include "routing/specctra/design_sections.h"
#include "routing/specctra/names.h"

#include <map>

namespace tessel::cct {
namespace {

// The structure section already sets the signal width as the default, so a power net needs a rule
// of its own just where its width differs. With signal tracks of 10 and power tracks of 25 the
// rule says 25; with 10 and 10 nothing is written.
void write_power_width(ListWriter& out, const JobParameters& parameters)
{
    const int32_t width = parameters.sizes[parameters.power_size_index].track;
    if (width != parameters.sizes[parameters.signal_size_index].track)
        out.open("rule").list("width", width).close().end_line();
}

void write_placed_pin(ListWriter& out, const std::string& part, const OutlineRecord& outline, int pin,
                      CctReport& report)
{
    // Pins count from 1 up to and including pad_count(), matching the index + 1 under which
    // write_image lists them.
    if (pin < 1 || pin > outline.pad_count())
        report.error(strprintf("Bad partpin reference %s.%-d", part.c_str(), pin));
    else
        out.put(strprintf("%s-%d", part.c_str(), pin));
}

struct LaidItem {
    int layer;
    const Item* item;
};

/// Each net's wires in layer order, and then its vias.
std::multimap<int, LaidItem> copper_by_net_code(const Design& design)
{
    // Entries with equal keys keep the order in which they were inserted, which is what puts a
    // net's wires before its vias. The entries point into `design`, so it has to outlive the map
    // unchanged.
    std::multimap<int, LaidItem> copper;
    for (int layer = top_layer; layer < layer_count; ++layer) {
        for (const Item& item : design.layers[layer]) {
            if (is_routing_layer(design, layer) && is_track(item.kind) && item.point_count() >= 2)
                copper.insert({item.net_code, {layer, &item}});
        }
    }
    for (const Item& item : design.layers[drilled_layer]) {
        if (holds_vias(item))
            copper.insert({item.net_code, {drilled_layer, &item}});
    }
    // Copper with net code 0 was filed like the rest; dropping the key here keeps it out of the
    // wiring section.
    copper.erase(0);
    return copper;
}

void write_laid_item(ListWriter& out, const SizesTable& sizes, LaidItem laid, const std::string& net)
{
    const Item& item = *laid.item;
    if (laid.layer == drilled_layer) {
        // One item can hold many vias: its points all go into a single list, under one net and one
        // type.
        out.open("via", via_padstack);
        for (const Point point : item.points)
            out.put(point.x, point.y);
    } else {
        write_shape(out.open("wire"), "path", layer_name(laid.layer), sizes[item.size_index].track, item);
        out.end_line();
    }
    out.list("net", net).list("type", item.fixed ? "fix" : "normal").close().end_line();
}

} // namespace

void write_network(ListWriter& out, const Design& design, const std::vector<bool>& visited_parts,
                   CctReport& report)
{
    const PinLocator locator{design.parts, design.outlines};
    const auto is_placed = [&](NetPin pin) {
        return locator.part(pin.part) && locator.part(pin.part)->placed;
    };
    const auto write_pin = [&](NetPin pin) {
        const PartRecord* part = locator.part(pin.part);
        const std::string reference = job_part_ref_text(design.parameters.prefixes, pin.part);
        // A part that write_placement visited has been placed or warned of there, so it isn't
        // reported again. The index comes from subtracting pointers, which needs the locator to
        // point into design.parts itself.
        if (is_placed(pin) && locator.outline(pin.part))
            write_placed_pin(out, reference, *locator.outline(pin.part), pin.pin, report);
        else if (!part || !visited_parts[part - design.parts.data()])
            report.warning(strprintf("Part %s referenced but not placed", reference.c_str()));
    };

    out.open("network").end_line();
    for (int index = 0; index < std::ssize(design.nets); ++index) {
        const NetRecord& net = design.nets[index];
        // Counts pins, not parts: two placed pins of the same part are enough. A net with fewer is
        // left out whole, so its unplaced parts raise no warning here.
        if (std::ranges::count_if(net.pins, is_placed) < 2)
            continue;
        out.open("net", net_name(design, index));
        if (net.is_power())
            write_power_width(out, design.parameters);
        out.open("pins");
        std::ranges::for_each(net.pins, write_pin);
        // Closes the pins first and then the net.
        out.close().close().end_line();
        report.count(&CctCounts::nets);
    }
    out.close().end_line();
}

void write_wiring(ListWriter& out, const Design& design, CctReport& report)
{
    const auto copper = copper_by_net_code(design);
    out.open("wiring");
    for (int index = 0; index < std::ssize(design.nets); ++index) {
        const std::string name = net_name(design, index);
        for (auto [entry, end] = copper.equal_range(design.nets[index].net_code); entry != end; ++entry) {
            const LaidItem laid = entry->second;
            write_laid_item(out, design.parameters.sizes, laid, name);
            // Vias are counted singly and wires by item: a fixed via item with three points adds
            // 3, a fixed track with three points adds 1.
            if (laid.item->fixed)
                report.count(&CctCounts::fixed, laid.layer == drilled_layer ? laid.item->point_count() : 1);
        }
    }
    out.close().end_line();
}

} // namespace tessel::cct
