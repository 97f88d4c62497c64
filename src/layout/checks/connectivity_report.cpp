/*
 * Builds the report as one growing text, entry by entry. Each entry goes through begin_entry,
 * which prints a section heading when the section changes and a separator otherwise, so entries of
 * one section must be added in a row. Pins and pads are turned into names of fixed width and set
 * out in lines by one shared template.
 */
#include "layout/checks/connectivity_report.h"

#include "database/units.h"
#include "platform/text.h"

namespace tessel {
namespace {

constexpr std::string_view shorts_section =
    "------------------ Shorted Signals ---------------------------\n";
constexpr std::string_view wiring_section =
    "------------------ Wiring Errors -----------------------------\n";
constexpr std::string_view strays_section =
    "--------- Pins that should not have connections --------------\n";
constexpr std::string_view entry_separator = "*\n*\n";
constexpr std::size_t names_per_line = 6;
constexpr std::size_t shorted_pads_per_line = 3;

/// `line_break` follows every full line; a last line that is not full ends with a plain newline.
template <typename Thing, typename Name>
std::string in_lines(std::span<const Thing> things, Name name, std::size_t per_line,
                     std::string_view line_break)
{
    // With six names to a line, seven names give the line break after the sixth and a plain
    // newline after the seventh. Exactly six end with the line break alone, and an empty list adds
    // nothing.
    std::string text;
    for (std::size_t count = 1; count <= things.size(); ++count) {
        text += name(things[count - 1]);
        if (count % per_line == 0)
            text += line_break;
        else if (count == things.size())
            text += '\n';
    }
    return text;
}

} // namespace

ConnectivityReport::ConnectivityReport(const PartPrefixTable& prefixes, const BoardPins& pins, bool metric)
    : prefixes_(prefixes), pins_(pins), metric_(metric)
{
}

void ConnectivityReport::add_short(std::span<const NetRecord* const> nets,
                                   std::span<const TraceNode> other_pads)
{
    begin_entry(shorts_section, entry_separator);
    for (const NetRecord* net : nets) {
        // Nets are compared by address, so the first one opens the entry and the others are
        // introduced as shorted to it.
        text_ += net == nets.front() ? "Signal\n" : "    --- shorted to signal ---\n";
        list_pins(net->pins);
    }
    if (!other_pads.empty())
        text_ += "    --- shorted to  ---\n";
    list_nodes(other_pads, shorted_pads_per_line);
}

void ConnectivityReport::add_short_point(Point at, const char* flag_outcome, bool first)
{
    if (first)
        text_ += "Short circuit(s) detected at:-\n";
    text_ += strprintf("X%5d Y%5d  (%s)\n", at.x, at.y, flag_outcome);
}

void ConnectivityReport::add_wiring_error(const NetRecord& net, std::span<const std::vector<NetPin>> subnets,
                                          std::span<const NetPin> unconnected)
{
    begin_entry(wiring_section, entry_separator);
    text_ += "Error in signal :-\n";
    list_pins(net.pins);
    for (const std::vector<NetPin>& subnet : subnets) {
        if (&subnet != &subnets.front())
            text_ += "not connected to :-\n";
        text_ += "Subnet ";
        // The break carries seven spaces, the width of "Subnet ", so that continued lines align
        // with the first name.
        list_pins(subnet, "\n       ");
    }
    if (!unconnected.empty())
        text_ += "No connection to node(s) :-\n";
    list_pins(unconnected);
}

void ConnectivityReport::add_stray_pins(std::span<const TraceNode> pads)
{
    // There is no separator here because each stray entry closes with its own "*" line.
    begin_entry(strays_section, {});
    list_nodes(pads, names_per_line);
    text_ += "*\n";
}

void ConnectivityReport::begin_entry(std::string_view section, std::string_view separator)
{
    // section_ starts empty, so the first entry prints its heading and text() stays empty until
    // then. The view is kept after the call, so a section must outlive the report, as the
    // constants above do.
    text_ += section == section_ ? separator : section;
    section_ = section;
}

std::string ConnectivityReport::pin_name(NetPin pin) const
{
    // Pads and cuts to ten characters to keep the columns straight: a name of four gets six
    // spaces, a name of twelve loses its last two.
    return strprintf("%-10.10s", job_pin_ref_text(prefixes_, pin.part, pin.pin).c_str());
}

std::string ConnectivityReport::node_name(const TraceNode& node) const
{
    if (node.pin)
        return pin_name(*node.pin);
    // A node without a pin of its own is named after the pins at its pad, and only when there are
    // none by its coordinates.
    const BoardPin* first = pins_.first_at(node.pad);
    if (!first)
        return "Pad at X" + units_format(node.pad.at.x, metric_) + " Y" +
               units_format(node.pad.at.y, metric_) + "  ";
    std::string names;
    // Several pins of one part can share a pad, and all are named. Pins of other parts at the same
    // pad are left out, since the first pin decides the part.
    for (const int index : pins_.at(node.pad.at))
        if (const BoardPin& pin = pins_.all()[index];
            pin.pad == node.pad && pin.name.part == first->name.part)
            names += pin_name(pin.name);
    return names;
}

void ConnectivityReport::list_pins(std::span<const NetPin> pins, std::string_view line_break)
{
    text_ += in_lines(
        pins, [&](NetPin pin) { return pin_name(pin); }, names_per_line, line_break);
}

void ConnectivityReport::list_nodes(std::span<const TraceNode> nodes, std::size_t per_line)
{
    text_ += in_lines(
        nodes, [&](const TraceNode& node) { return node_name(node); }, per_line, "\n");
}

} // namespace tessel
