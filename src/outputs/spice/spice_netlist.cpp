/*
 * Writes the wiring of a design as a PSpice netlist. The nets are first turned round, from pins by
 * net to net names by part and pin; then each part becomes one statement with its reference, its
 * nets, the model of its device and its value. A part without a known device or without nets
 * becomes a comment line instead, and the rest still comes out.
 */
#include "outputs/spice/spice_netlist.h"

#include "platform/text.h"
#include "schematic/common/circuit_devices.h"

#include <map>
#include <set>

namespace tessel {

namespace {

/// The names of a part's nets, by pin number.
using PinNets = std::map<int, std::string>;

/// Nets without a name are called N001, N002 and so on, passing over real names. Spice ignores case.
std::map<PartRef, PinNets> nets_by_part(const Design& design)
{
    const auto ts_net_name = [&](const NetRecord& net) {
        return net_name_text(net.name_index, design.names, design.parameters.power_names);
    };
    std::set<std::string> taken;
    for (const NetRecord& net : design.nets)
        taken.insert(to_upper(ts_net_name(net)));

    std::map<PartRef, PinNets> parts;
    int number = 0;
    for (const NetRecord& net : design.nets) {
        std::string name = ts_net_name(net);
        // The number goes up even when the name is taken: if a net is called n001, the first
        // unnamed net gets N002 and the next N003.
        while (name.empty())
            if (const std::string made = strprintf("N%03d", ++number); !taken.contains(made))
                name = made;
        for (const NetPin pin : net.pins)
            parts[pin.part][pin.pin] = name;
    }
    return parts;
}

/// Items side by side, going on in continuation lines so that no line reaches 80 characters.
class Statement {
public:
    void ts_line_add(const std::string& item)
    {
        constexpr size_t line_limit = 80;
        constexpr std::string_view gap = "  ";
        if (item.empty())
            return;
        if (line_is_full_ || line_.size() + item.size() >= line_limit)
            earlier_lines_ += std::exchange(line_, "+  ") + '\n';
        line_ += item;
        // A line of 75 characters and an item of 3 make 78, and the gap would bring that to 80, so
        // the line counts as full and the next item starts a new one.
        line_is_full_ = line_.size() + gap.size() >= line_limit;
        if (!line_is_full_)
            line_ += gap;
    }

    std::string text() const { return earlier_lines_ + line_ + '\n'; }

private:
    std::string earlier_lines_;
    std::string line_;
    bool line_is_full_ = false; // No gap fits behind its last item.
};

struct DeviceAndValue {
    std::string device;
    std::string value;
};

// A comma parts name and value: "res,10K" gives RES and 10K. Without one, the character at index
// 14 takes the comma's place, so a type of 14 characters or fewer has no value.
DeviceAndValue split_type(const std::string& type)
{
    constexpr size_t max_name_length = 14;
    const size_t comma = type.find(',');
    const size_t last_before_value = comma != type.npos ? comma : max_name_length;
    return {to_upper(type.substr(0, std::min(comma, max_name_length))),
            last_before_value < type.size() ? type.substr(last_before_value + 1) : ""};
}

std::string part_lines(const Design& design, const PartRecord& part, const PinNets& nets)
{
    const std::string reference = job_part_ref_text(design.parameters.prefixes, part.ref);
    const auto [device_name, value] = split_type(part.type);
    const auto device = cir_find_device(design.devices, device_name);
    if (!device)
        return strprintf("* %s has non-existant device symbol\n", reference.c_str());
    if (nets.empty())
        return strprintf("* %s is not referenced by the wiring list\n", reference.c_str());

    Statement statement;
    statement.ts_line_add(reference);
    // The map is sorted by pin number, and that alone sets the order of the nets in the statement.
    for (const auto& [pin, name] : nets)
        statement.ts_line_add(name);
    statement.ts_line_add(design.devices[*device].spice_model);
    statement.ts_line_add(value);
    return statement.text();
}

} // namespace

std::string spice_netlist(const Design& design, std::string_view job_name)
{
    std::map<PartRef, PinNets> nets = nets_by_part(design);
    std::string text = strprintf("PSpice for Tessel job %s\n", std::string{job_name}.c_str());
    // Indexing makes an empty entry for a part that is on no net, which part_lines then reports.
    for (const PartRecord& part : design.parts)
        text += part_lines(design, part, nets[part.ref]);
    return with_crlf(text + ".END\n");
}

} // namespace tessel
