// What the schematic editor works on: a circuit, the devices it is drawn from, and the page in hand.
#pragma once

#include "database/circuit.h"
#include "database/devices.h"
#include "editing/picking.h"

#include <optional>

namespace tessel::circuit_editor {

/// The circuit is always bound to the library. Edits act on the current page unless they say otherwise.
struct Schematic {
    Circuit circuit{};
    DeviceLibrary library{};
    int page = 1;

    ItemList& wires() { return circuit.page_wires(page); }
    const ItemList& wires() const { return circuit.page_wires(page); }
    ItemList& graphics() { return circuit.page_graphics(page); }
    const ItemList& graphics() const { return circuit.page_graphics(page); }

    const DeviceRecord& device_of(const CircuitSymbol& symbol) const;
    std::vector<Point> terminals_of(const CircuitSymbol& symbol) const;
    /// The terminals of every symbol on the current page.
    std::vector<Point> page_terminals() const;
};

/// The symbol or signal name of the current page that a click means: the first of the nearest, if in reach.
template <typename Record, typename Locate>
Record* pick_on_page(std::vector<Record>& records, int page, Point click, Locate locate)
{
    constexpr int reach = 500;
    Record* nearest = nullptr;
    int best = reach;
    for (Record& record : records) {
        if (record.page != page)
            continue;
        if (const int distance = pick_point_distance(locate(record), click); distance < best) {
            best = distance;
            nearest = &record;
        }
    }
    return nearest;
}

} // namespace tessel::circuit_editor
