/*
 * Places, picks, transforms and deletes symbols and finds the wires at their terminals. Moving,
 * turning and flipping share `transform_symbol`, which tries the change on a copy, refuses it on a
 * collision and otherwise takes the attached wire ends along. Symbols are handed around as
 * references into the circuit's list, so adding or deleting one can make earlier references
 * invalid.
 */
#include "schematic/editor/symbols.h"

#include "schematic/editor/wires.h"

#include <algorithm>

namespace tessel::circuit_editor {

namespace {

int used_device_index(Schematic& schematic, int library_index)
{
    auto& devices = schematic.circuit.devices;
    const std::string& name = schematic.library[library_index].name;
    // A symbol refers to the circuit's own device list, not to the library. If the name is
    // missing, `index` equals the old size, which is the place of the entry then added.
    const auto index = std::ranges::find(devices, name, &CircuitDevice::name) - devices.begin();
    if (index == std::ssize(devices))
        devices.push_back({name, library_index});
    return static_cast<int>(index);
}

bool terminals_collide(const Schematic& schematic, const CircuitSymbol& moving,
                       const std::vector<Point>& terminals)
{
    const auto has_other_terminal = [&](const CircuitSymbol& other) {
        // The symbol is told from the others by address, so `moving` must be the element in the
        // circuit; a copy would collide with its own original.
        return &other != &moving && other.page == moving.page &&
               std::ranges::find_first_of(terminals, schematic.terminals_of(other)) != terminals.end();
    };
    return std::ranges::any_of(terminals, [&](Point at) { return has_junction(schematic, at); }) ||
           std::ranges::any_of(schematic.circuit.symbols, has_other_terminal);
}

void drag_wire_ends(ItemList& wires, const std::vector<Point>& from, const std::vector<Point>& to)
{
    for (Item& wire : wires) {
        for (const WireEnd end : wire_ends(wire)) {
            // Each wire end is compared once with the old positions, so an end already moved is
            // not caught again by a terminal that used to lie at its new place. `from` and `to`
            // must list the terminals in the same order.
            Point& point = wire.points[end.vertex];
            if (const auto terminal = std::ranges::find(from, point); terminal != from.end())
                point = to[terminal - from.begin()];
        }
    }
}

bool transform_symbol(Schematic& schematic, CircuitSymbol& symbol, Point position, Orientation orientation)
{
    CircuitSymbol moved = symbol;
    moved.position = position;
    moved.orientation = orientation;
    const std::vector<Point> terminals = schematic.terminals_of(moved);
    // Passes `symbol` and not `moved`, because the check leaves out the symbol by its address.
    if (terminals_collide(schematic, symbol, terminals))
        return false;
    // Needs the old terminals, so it must run before `symbol` is overwritten.
    drag_wire_ends(schematic.wires(), schematic.terminals_of(symbol), terminals);
    symbol = std::move(moved);
    return true;
}

} // namespace

CircuitSymbol& place_symbol(Schematic& schematic, int library_index, Point at)
{
    const DeviceRecord& device = schematic.library[library_index];
    return schematic.circuit.symbols.emplace_back(CircuitSymbol{
        .position = at,
        .device = used_device_index(schematic, library_index),
        .page = schematic.page,
        .value = device.default_value,
        .pins = std::vector<int>(device.terminals.size()),
    });
}

CircuitSymbol* pick_symbol(Schematic& schematic, Point click)
{
    return pick_on_page(schematic.circuit.symbols, schematic.page, click,
                        [](const CircuitSymbol& symbol) { return symbol.position; });
}

void delete_symbol(Schematic& schematic, const CircuitSymbol& symbol)
{
    auto& symbols = schematic.circuit.symbols;
    // Works from the address, so `symbol` must be an element of the list.
    symbols.erase(symbols.begin() + (&symbol - symbols.data()));
}

bool move_symbol(Schematic& schematic, CircuitSymbol& symbol, Point to)
{
    return transform_symbol(schematic, symbol, to, symbol.orientation);
}

bool rotate_symbol(Schematic& schematic, CircuitSymbol& symbol)
{
    return transform_symbol(schematic, symbol, symbol.position, turned_once(symbol.orientation));
}

bool flip_symbol(Schematic& schematic, CircuitSymbol& symbol)
{
    return transform_symbol(schematic, symbol, symbol.position, symbol.orientation ^ orientation_mirror_bit);
}

Orientation turned_once(Orientation orientation)
{
    // Adding one can carry out of the turn bits, so these are masked again, and a turn after the
    // third gives none. The mirror bit is taken from the old value and stays as it was.
    return (orientation & orientation_mirror_bit) | orientation_turns(orientation + 1);
}

std::vector<AttachedLeg> attached_legs(const Schematic& schematic, const CircuitSymbol& symbol)
{
    std::vector<AttachedLeg> legs;
    for (const Point terminal : schematic.terminals_of(symbol)) {
        for (const Item& wire : schematic.wires()) {
            for (const WireEnd end : wire_ends(wire)) {
                if (wire.points[end.vertex] == terminal)
                    legs.push_back({terminal - symbol.position, wire.points[end.neighbour]});
            }
        }
    }
    return legs;
}

std::optional<Point> snap_to_terminal(const Schematic& schematic, Point cursor, int zoom)
{
    constexpr int widest_reach = 175;
    constexpr int reach_per_zoom_level = 25;
    const std::vector<Point> terminals = schematic.page_terminals();
    const auto distance = [&](Point terminal) { return pick_point_distance(terminal, cursor); };
    const auto nearest = std::ranges::min_element(terminals, {}, distance);
    // The reach shrinks as the zoom level rises: 175 at level 0, 100 at level 3 and 0 at level 7,
    // where only an exact hit counts. The test for an empty page comes first, as there is no
    // nearest terminal to measure then.
    if (nearest == terminals.end() || distance(*nearest) > widest_reach - reach_per_zoom_level * zoom)
        return std::nullopt;
    return *nearest;
}

} // namespace tessel::circuit_editor
