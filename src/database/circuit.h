// The circuit schematic: eight pages of symbols, wires, junctions, signal names and graphics.
#pragma once

#include "database/item.h"

namespace tessel {

constexpr int circuit_page_count = 8; // Pages are numbered from 1.
constexpr int max_signal_name_length = 8;
constexpr int max_symbol_value_length = 12;

/// A wire is a track item with one of these size indexes, no flags and no net code.
constexpr int wire_size_index = 0;
constexpr int bus_size_index = 1;

/// Indexes into the schematic editor's colour table.
struct CircuitColours {
    int symbols = 0;
    int connections = 0;
    int text = 0;
    int highlight = 0;
    int non_electrical = 0;
    std::array<int, 3> spare{};

    bool operator==(const CircuitColours&) const = default;
};

/// Where the editor was left.
struct CircuitView {
    bool saved = false;
    int zoom = 0;
    int page = 0;
    Point origin{};

    bool operator==(const CircuitView&) const = default;
};

constexpr int sheet_size_count = 5;

struct CircuitHeader {
    std::array<int, circuit_page_count> page_sizes{}; // 1 for A1 to 5 for A5.
    CircuitColours colours{};
    int junction_size = 0;
    int bus_width = 0;
    int signal_name_height = 0;
    int text_on_zoom = 0; // The lowest zoom level at which symbol texts are drawn.
    CircuitView view{};

    bool operator==(const CircuitHeader&) const = default;
};

/// The settings of a new circuit.
CircuitHeader new_circuit_header();

/// A device that the circuit's symbols use.
struct CircuitDevice {
    std::string name{};
    /// Its place in the job device library, once a module has looked it up. Not saved or compared.
    int library_index = -1;

    bool operator==(const CircuitDevice& other) const { return name == other.name; }
};

/// Sources from 0 to 99 are master volumes.
constexpr int tray_source_job_library = 100;
constexpr int tray_source_macro = 101;

struct TrayEntry {
    std::string name{};
    int source = 0;

    bool operator==(const TrayEntry&) const = default;
};

struct CircuitSymbol {
    Point position{};
    int device = 0;      // Index into `Circuit::devices`.
    int orientation = 0; // Bits 0-1 quarter turns, bit 2 mirrored.
    int page = 1;
    std::string value{};
    int gate = 0;            // Section of the package, from 0.
    int part_number = 0;     // 0 until allocated.
    std::vector<int> pins{}; // The package pin of each terminal.

    bool operator==(const CircuitSymbol&) const = default;
};

struct CircuitJunction {
    Point position{};
    int page = 1;

    bool operator==(const CircuitJunction&) const = default;
};

/// A name on one vertex of a wire. Whoever inserts or removes wires or vertices keeps the two
/// indexes in step; a name that sits on no vertex is lost when the job is reopened.
struct CircuitSignalName {
    std::string name{};
    int page = 1;
    Point text_offset{}; // Of the text's centre from the vertex.
    int wire = 0;        // Index into the page's wires.
    int vertex = 0;      // Index into that wire's points.

    bool operator==(const CircuitSignalName&) const = default;
};

struct Circuit {
    CircuitHeader header{};
    std::vector<CircuitDevice> devices{};
    std::vector<TrayEntry> tray{};
    std::vector<CircuitSymbol> symbols{}; // These three hold all pages together.
    std::vector<CircuitJunction> junctions{};
    std::vector<CircuitSignalName> signal_names{};
    std::array<ItemList, circuit_page_count> wires{};
    std::array<ItemList, circuit_page_count> graphics{}; // Non-electrical.

    ItemList& page_wires(int page) { return wires[page - 1]; }
    const ItemList& page_wires(int page) const { return wires[page - 1]; }
    ItemList& page_graphics(int page) { return graphics[page - 1]; }
    const ItemList& page_graphics(int page) const { return graphics[page - 1]; }

    bool operator==(const Circuit&) const = default;
};

/// Whether the difference is worth saving: the view doesn't count.
bool circuit_differs(const Circuit& a, const Circuit& b);

} // namespace tessel
