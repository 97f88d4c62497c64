// The file form of the circuit, which is stored page by page.
#include "database/files/data_set_codecs.h"
#include "database/files/fields.h"
#include "database/files/item_codec.h"
#include "database/files/stored_values.h"
#include "database/text_helpers.h"

#include <algorithm>
#include <map>

namespace tessel {

namespace {

constexpr int no_name = -1;
constexpr int no_wire = -1;
constexpr int end_of_wires = 0;

// Least sizes, with each string counted as its zero byte alone. A symbol is 2 for the device, 8
// for the position, 2 each for orientation, part number and gate, 1 for the value and 2 for the
// pin count: 19.
constexpr size_t min_tray_entry_size = 3;
constexpr size_t min_symbol_size = 19;
constexpr size_t pin_size = 2;
constexpr size_t min_signal_name_size = 5;
constexpr size_t wire_point_size = 10;
constexpr size_t junction_size = 8;

template <class Record>
std::vector<Record> on_page(const std::vector<Record>& records, int page)
{
    std::vector<Record> found;
    std::ranges::copy_if(records, std::back_inserter(found),
                         [&](const Record& record) { return record.page == page; });
    return found;
}

// Nothing in the data marks the fields, so this order has to stay that of `read_header`.
void write_header(BlockWriter& out, const CircuitHeader& header)
{
    for (const int size : header.page_sizes)
        out.put_i16(size);
    const CircuitColours& colours = header.colours;
    for (const int colour :
         {colours.symbols, colours.connections, colours.text, colours.highlight, colours.non_electrical})
        out.put_i16(colour);
    for (const int colour : colours.spare)
        out.put_i16(colour);
    for (const int size : {header.junction_size, header.bus_width, header.signal_name_height})
        out.put_size(size);
    out.put_i16(header.view.saved);
    out.put_i16(header.view.zoom);
    write_view_point(out, header.view.origin);
    out.put_i16(header.view.page);
    out.put_i16(header.text_on_zoom);
}

CircuitHeader read_header(ByteCursor& in)
{
    CircuitHeader header = read_sheets_and_colours(in);
    for (int* size : {&header.junction_size, &header.bus_width, &header.signal_name_height})
        *size = in.get_size();
    header.view.saved = in.get_i16() != 0;
    header.view.zoom = in.get_i16();
    header.view.origin = read_view_point(in);
    header.view.page = in.get_i16();
    header.text_on_zoom = in.get_i16();
    limit_circuit_view(header);
    return header;
}

void write_symbols(BlockWriter& out, const std::vector<CircuitSymbol>& symbols)
{
    out.put_count32(symbols.size());
    for (const CircuitSymbol& symbol : symbols) {
        out.put_i16(symbol.device);
        write_point(out, symbol.position);
        out.put_i16(symbol.orientation);
        out.put_i16(symbol.part_number);
        out.put_i16(symbol.gate);
        out.put_str(symbol.value);
        out.put_count16(symbol.pins.size());
        for (const int pin : symbol.pins)
            out.put_i16(pin);
    }
}

void read_symbols(ByteCursor& in, Circuit& circuit, int page)
{
    // The count is tested against the bytes left before the loop starts, so a bad one gives no
    // symbols at all. If the cursor fails halfway, the remaining rounds still run, on zeros, and
    // add symbols that mean nothing.
    for (int left = in.checked_count(in.get_i32(), min_symbol_size); left > 0; --left) {
        CircuitSymbol& symbol = circuit.symbols.emplace_back();
        symbol.page = page;
        symbol.device = checked_device_index(in, in.get_i16(), circuit);
        symbol.position = read_point(in);
        symbol.orientation = stored_orientation(in.get_i16());
        symbol.part_number = in.checked(in.get_i16(), 0, max_part_number, "part number");
        symbol.gate = in.checked(in.get_i16(), 0, max_pin_number, "gate");
        symbol.value = in.get_str(max_symbol_value_length);
        // Of the two bytes of a pin only the low one counts: a stored 0x0105 gives pin 5.
        symbol.pins = read_records(in, in.get_i16(), pin_size, [](ByteCursor& pins) -> int {
            return static_cast<uint8_t>(pins.get_i16());
        });
    }
}

/// Each wire point carries the place, among the page's names, of the first name that sits on it.
void write_names_and_wires(BlockWriter& out, const std::vector<CircuitSignalName>& names,
                           const ItemList& wires)
{
    std::map<std::pair<int, int>, int> name_on_vertex;
    out.put_count32(names.size());
    for (int place = 0; const CircuitSignalName& name : names) {
        out.put_str(name.name);
        write_short_point(out, name.text_offset);
        // `emplace` leaves a key that is there already, while the place counts on. With names 0
        // and 1 both on vertex 0 of wire 2, that point stores 0; name 1 is in the table but no
        // point leads to it, so reading drops it.
        name_on_vertex.emplace(std::pair{name.wire, name.vertex}, place++);
    }

    for (int index = 0; index < std::ssize(wires); ++index) {
        const Item& wire = wires[index];
        // A wire without points would store a count of 0, which the reader takes as the end of the
        // wires. The index counts skipped items too, since the names refer to the full list.
        if (wire.kind != ItemKind::track || wire.points.empty())
            continue;
        out.put_count16(wire.points.size());
        out.put_i16(wire.size_index != wire_size_index);
        for (int vertex = 0; vertex < wire.point_count(); ++vertex) {
            write_point(out, wire.points[vertex]);
            const auto named = name_on_vertex.find({index, vertex});
            out.put_i16(named == name_on_vertex.end() ? no_name : named->second);
        }
    }
    out.put_i16(end_of_wires);
}

void read_names_and_wires(ByteCursor& in, Circuit& circuit, int page)
{
    // The names come without a wire, as the points that refer to them follow. Each gets its wire
    // and vertex in the loop below, if a point leads to it.
    auto names = read_records(in, in.get_i32(), min_signal_name_size, [&](ByteCursor& record) {
        return CircuitSignalName{txt_trim_left(txt_trim_right(record.get_str(max_signal_name_length))), page,
                                 read_short_point(record), no_wire};
    });

    ItemList& wires = circuit.page_wires(page);
    // Ends on the stored 0 and also on a failure, as `checked_count` then returns 0.
    while (const int count = in.checked_count(in.get_i16(), wire_point_size)) {
        Item wire = make_track(in.get_i16() != 0 ? bus_size_index : wire_size_index, {});
        for (int vertex = 0; vertex < count; ++vertex) {
            wire.append_point(read_point(in));
            // Numbers below -1 are raised to -1 and mean no name, while one past the last name
            // fails the cursor. With 3 names, 0 to 2 pass and 3 fails; with no names only -1
            // passes. A failure returns the low bound, -1, so `names` is not indexed with a bad
            // place.
            const int place = in.checked(std::max(in.get_i16(), no_name), no_name,
                                         static_cast<int>(names.size()) - 1, "signal name index");
            if (place != no_name) {
                // The wire is not in the list yet, so the present size is the index it will get.
                // Wires skipped on writing thus leave no gaps, and the names follow the new
                // numbering. If several points give one name, the last of them holds it.
                names[place].wire = static_cast<int>(wires.size());
                names[place].vertex = vertex;
            }
        }
        wires.push_back(std::move(wire));
    }
    std::ranges::copy_if(names, std::back_inserter(circuit.signal_names),
                         [](const CircuitSignalName& name) { return name.wire != no_wire; });
}

void write_page(BlockWriter& out, const Circuit& circuit, int page)
{
    // Comes first because `read_page` files all that follows under this number.
    out.put_i16(page);
    write_symbols(out, on_page(circuit.symbols, page));
    write_names_and_wires(out, on_page(circuit.signal_names, page), circuit.page_wires(page));
    const auto junctions = on_page(circuit.junctions, page);
    out.put_count32(junctions.size());
    for (const CircuitJunction& junction : junctions)
        write_point(out, junction.position);
    item_list_write(out, circuit.page_graphics(page));
}

void read_page(ByteCursor& in, Circuit& circuit)
{
    const int page = checked_page(in, in.get_i16());
    read_symbols(in, circuit, page);
    read_names_and_wires(in, circuit, page);
    for (int left = in.checked_count(in.get_i32(), junction_size); left > 0; --left)
        circuit.junctions.push_back({read_point(in), page});
    circuit.page_graphics(page) = item_list_read(in, StoredFlags::ignore);
}

void write_circuit(BlockWriter& out, const Circuit& circuit)
{
    write_header(out, circuit.header);
    out.put_count16(circuit.devices.size());
    for (const CircuitDevice& device : circuit.devices)
        out.put_str(device.name);
    out.put_count16(circuit.tray.size());
    for (const TrayEntry& entry : circuit.tray) {
        out.put_str(entry.name);
        out.put_i16(entry.source);
    }
    // Pages without content are written as well, so the count is the same in each file written.
    // The reader accepts fewer.
    out.put_i16(circuit_page_count);
    for (int page = 1; page <= circuit_page_count; ++page)
        write_page(out, circuit, page);
}

/// A job without a circuit is stored as one with no sheets and nothing on them.
bool stands_for_no_circuit(const Circuit& circuit)
{
    // Of the header only the sheet sizes count. With nothing on the pages, other colours or
    // another view do not make it a circuit, and they are lost when it is read back.
    return circuit.header.page_sizes == CircuitHeader{}.page_sizes &&
           circuit == Circuit{.header = circuit.header};
}

} // namespace

void job_write_circuit(BlockWriter& out, const std::optional<Circuit>& circuit)
{
    write_circuit(out, circuit.value_or(Circuit{}));
}

std::optional<Circuit> job_read_circuit(ByteCursor& in)
{
    Circuit circuit{.header = read_header(in)};
    // The devices have to be read before the pages, because `read_symbols` hands the circuit read
    // so far to the check of each device index.
    circuit.devices = read_records(in, in.get_i16(), 1, [](ByteCursor& record) {
        return CircuitDevice{record.get_str(max_device_name_length)};
    });
    circuit.tray = read_records(in, in.get_i16(), min_tray_entry_size, [](ByteCursor& record) {
        return TrayEntry{record.get_str(max_device_name_length), record.get_i16()};
    });
    for (int left = in.checked(in.get_i16(), 0, circuit_page_count, "page count"); left > 0; --left)
        read_page(in, circuit);
    if (stands_for_no_circuit(circuit))
        return std::nullopt;
    return circuit;
}

} // namespace tessel
