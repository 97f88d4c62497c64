/*
 * Ties signal names to wires and edits them. A name refers to its wire and vertex by index and
 * keeps its text as an offset from that vertex, so the text follows when the vertex moves. The
 * indices hold for the wires of the name's own page only.
 */
#include "schematic/editor/signal_names.h"

#include "platform/text.h"
#include "schematic/common/circuit_texts.h"
#include "schematic/editor/wires.h"

#include <algorithm>

namespace tessel::circuit_editor {

namespace {

/// The text starts one character to the right of the click, and clears the thickness of its wire.
Point text_centre_beside(Point click, int length, int height, bool on_bus)
{
    // With height 70 and 4 characters, the width is 60 and the centre lies 60 + 120 = 180 to the
    // right. It rises 35 + 17 = 52 above a wire and 70 + 35 = 105 above a bus.
    const int character_width = height * 6 / 7;
    const int rise = on_bus ? height + height / 2 : height / 2 + height / 4;
    return click + Point{character_width + length * character_width / 2, rise};
}

} // namespace

bool is_wire_named(const Schematic& schematic, int wire)
{
    return std::ranges::any_of(schematic.circuit.signal_names, [&](const CircuitSignalName& name) {
        return name.page == schematic.page && name.wire == wire;
    });
}

void name_wire(Schematic& schematic, int wire, const std::string& name, Point click,
               const std::function<Point(Point)>& snap)
{
    const Item& item = schematic.wires()[wire];
    // The wire must have a vertex, as the result is dereferenced below. Of equally near vertices
    // the first is taken.
    const auto vertex =
        std::ranges::min_element(item.points, {}, [&](Point at) { return pick_point_distance(at, click); });
    const Point centre = snap(text_centre_beside(click, static_cast<int>(name.size()),
                                                 schematic.circuit.header.signal_name_height, is_bus(item)));
    schematic.circuit.signal_names.push_back(
        {name, schematic.page, centre - *vertex, wire, static_cast<int>(vertex - item.points.begin())});
}

std::optional<std::string> incremented_name(const std::string& name)
{
    constexpr std::string_view digits = "0123456789";
    const size_t first = name.find_first_of(digits);
    // A name without digits is returned unchanged, not refused.
    if (first == std::string::npos)
        return name;
    // When the digits run to the end, as in "A9", the search gives `npos` and the length is huge;
    // `substr` and `replace` both cut it off at the end of the name.
    const size_t length = name.find_first_not_of(digits, first) - first;
    const int64_t number = leading_int(name.substr(first, length));
    const std::string next = std::string(name).replace(first, length, std::to_string(number + 1));
    if (std::ssize(next) > max_signal_name_length)
        return std::nullopt;
    return next;
}

CircuitSignalName* pick_signal_name(Schematic& schematic, Point click)
{
    return pick_on_page(
        schematic.circuit.signal_names, schematic.page, click,
        [&](const CircuitSignalName& name) { return cir_signal_name_text(schematic.circuit, name).centre; });
}

void move_signal_name(const Schematic& schematic, CircuitSignalName& name, Point text_centre)
{
    // The name must belong to the current page, since its wire index is looked up there.
    name.text_offset = text_centre - schematic.wires()[name.wire].points[name.vertex];
}

void delete_signal_name(Schematic& schematic, const CircuitSignalName& name)
{
    auto& names = schematic.circuit.signal_names;
    // The index comes from the address, so `name` must be the element in the list and not a copy
    // of it. Pointers to this name and later ones are no longer good afterwards.
    names.erase(names.begin() + (&name - names.data()));
}

} // namespace tessel::circuit_editor
