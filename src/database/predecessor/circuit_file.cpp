// The predecessor's circuit file ("ncr").
#include "database/files/item_codec.h"
#include "database/files/stored_values.h"
#include "database/predecessor/item_forms.h"
#include "database/predecessor/sections.h"
#include "database/text_helpers.h"
#include "geometry/orientation.h"

namespace tessel::predecessor {

namespace {

constexpr int unused_after_header = 24;
constexpr int older_device_size = 14;
constexpr int newer_device_size = 16;
constexpr int tray_entry_size = 10;
constexpr int junction_size = 6;
constexpr int signal_name_size = 16;
constexpr int part_number_bits = 0x3FF;

// A name as read, before its vertex is known; `attach_names` resolves the offset.
struct StoredSignalName {
    CircuitSignalName name;
    int offset = 0; ///< Of its vertex in the page's wire section.
};

CircuitHeader read_header(ByteCursor& in)
{
    CircuitHeader header = read_sheets_and_colours(in);
    for (int* size : {&header.junction_size, &header.bus_width, &header.signal_name_height})
        *size = in.get_i16();
    header.text_on_zoom = in.get_u8();
    // Values within braces are read from left to right, so their order here is the order of the
    // bytes. The same holds for the other braced reads below.
    header.view = {in.get_u8() != 0, in.get_u8(), in.get_u8(), read_short_point(in)};
    in.skip(unused_after_header);
    limit_circuit_view(header);
    return header;
}

/// The predecessor mirrors after turning, which exchanges the two mirrored odd turns.
int current_orientation(int stored)
{
    const int orientation = stored_orientation(stored);
    // A mirrored single quarter turn becomes a mirrored three-quarter turn, and the reverse. Even
    // turns and unmirrored symbols mean the same in both conventions.
    const bool exchanged = orientation_mirrored(orientation) && orientation_turns(orientation) % 2 != 0;
    return exchanged ? orientation_turned(orientation, 2) : orientation;
}

CircuitSymbol read_symbol(ByteCursor& in, Generation generation, const Circuit& circuit)
{
    // The device index is checked against the circuit's devices, so those must have been read
    // before the symbols.
    CircuitSymbol symbol{.position = read_short_point(in),
                         .device = checked_device_index(in, in.get_i16(), circuit),
                         .orientation = current_orientation(in.get_u8()),
                         .page = checked_page(in, in.get_u8()),
                         .value = read_text(in, max_symbol_value_length)};
    // The older form has the part number first, in one byte, and a byte to skip after the gate.
    // The newer has the gate first and keeps the part number in the low ten bits of a word, so
    // 0x0405 gives 5.
    if (generation == Generation::older) {
        symbol.part_number = in.get_u8();
        symbol.gate = in.get_u8();
        in.skip(1);
    } else {
        symbol.gate = in.get_u8();
        symbol.part_number = in.get_i16() & part_number_bits;
    }
    // Three pins and their count make 4 bytes, with nothing to skip; two pins and their count make
    // 3, so one more byte is passed over.
    symbol.pins = read_records(in, in.get_u8(), 1, [](ByteCursor& pins) { return pins.get_u8(); });
    // The count and the pins together fill whole words.
    in.skip(symbol.pins.size() % 2 == 0 ? 1 : 0);
    return symbol;
}

ItemList read_wires(ByteCursor& in, Generation generation, TrackVertices& vertices)
{
    ItemList wires;
    // Vertices are noted while the list is read, because the items themselves don't keep byte
    // offsets. Items other than tracks are dropped, and a track of a size other than the wire size
    // becomes a bus.
    for (Item& item : item_list_read_dos(in, generation, &vertices))
        if (item.kind == ItemKind::track)
            wires.push_back(make_track(item.size_index == wire_size_index ? wire_size_index : bus_size_index,
                                       std::move(item.points)));
    return wires;
}

CircuitJunction read_junction(ByteCursor& in)
{
    return {read_short_point(in), checked_page(in, in.get_i16())};
}

StoredSignalName read_signal_name(ByteCursor& in)
{
    return {{txt_trim_left(txt_trim_right(read_name(in))), in.get_u8(), read_short_point(in)}, in.get_u16()};
}

/// A vertex takes the first name that points at it; names that find no vertex are dropped.
std::vector<CircuitSignalName> attach_names(std::vector<StoredSignalName> stored_names,
                                            std::map<int, TrackVertices> free_vertices, Generation generation)
{
    std::vector<CircuitSignalName> names;
    for (StoredSignalName& stored : stored_names) {
        CircuitSignalName& name = stored.name;
        // Extracting removes the vertex from the map, so a later name with the same offset finds
        // nothing. A page without an entry gets an empty map here, and its names are dropped.
        if (const auto taken = free_vertices[name.page].extract(stored.offset * offset_unit(generation))) {
            name.wire = taken.mapped().track;
            name.vertex = taken.mapped().vertex;
            names.push_back(std::move(name));
        }
    }
    return names;
}

} // namespace

// Sections are read strictly in file order, which also suits their dependencies: symbols need the
// devices, and signal names need the vertices noted with the wires. One cursor passes through them
// all, and its failure is checked once, at the end.
Result<Circuit> job_read_dos_ncr(std::string_view bytes, Generation generation)
{
    ByteCursor in{bytes};
    Circuit circuit{.header = read_header(in)};
    circuit.devices = read_table(in, generation == Generation::older ? older_device_size : newer_device_size,
                                 [](ByteCursor& record) { return CircuitDevice{read_name(record)}; });
    circuit.tray = read_table(in, tray_entry_size, [](ByteCursor& record) {
        return TrayEntry{read_name(record), record.get_u8()};
    });
    // Symbols vary in length with their pins, so the section is read to its end rather than in
    // records of a fixed size.
    read_section(in, [&](ByteCursor& section) {
        while (!section.at_end())
            circuit.symbols.push_back(read_symbol(section, generation, circuit));
    });

    // Keyed by page number from 1, the same number that a stored signal name carries.
    std::map<int, TrackVertices> vertices_by_page;
    for (int page = 1; page <= circuit_page_count; ++page)
        read_section(in, [&](ByteCursor& section) {
            circuit.page_wires(page) = read_wires(section, generation, vertices_by_page[page]);
        });
    circuit.junctions = read_table(in, junction_size, read_junction);
    circuit.signal_names = attach_names(read_table(in, signal_name_size, read_signal_name),
                                        std::move(vertices_by_page), generation);
    for (ItemList& graphics : circuit.graphics)
        read_section(in, [&](ByteCursor& section) { graphics = read_page_graphics(section, generation); });
    return unless_failed(in, std::move(circuit));
}

} // namespace tessel::predecessor
