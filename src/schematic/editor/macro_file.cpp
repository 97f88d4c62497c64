/*
 * Writes a piece of schematic to a macro file and reads it back from bytes. After a text mark, a
 * version and the size comes one block with the device library, symbols, wires, junctions and
 * graphics. The readers take these parts in the order in which the writers put them, so a change
 * on one side needs the same change on the other. Symbols are stored by device name, not by index,
 * which is why the library has to be read first. Read errors gather in the cursors and are judged
 * once, at the end of `macro_from_bytes`.
 */
#include "schematic/editor/macro_file.h"

#include "database/files/data_set_codecs.h"
#include "database/files/item_codec.h"
#include "schematic/common/circuit_devices.h"
#include "schematic/editor/symbols.h"
#include "schematic/editor/wires.h"

#include <algorithm>

namespace tessel::circuit_editor {

namespace {

constexpr std::string_view magic = "tessel2cirmacro ";
constexpr int macro_block_type = 13;
constexpr int block_header_spare_bytes = 16;
constexpr size_t point_bytes = 8;
// Stands where the next wire would have its point count, so a stored wire needs at least one
// point: a count of 0 ends the list.
constexpr int end_of_wires = 0;

void write_symbols(BlockWriter& out, const Schematic& contents)
{
    out.put_count32(contents.circuit.symbols.size());
    for (const CircuitSymbol& symbol : contents.circuit.symbols) {
        out.put_str(contents.device_of(symbol).name);
        write_point(out, symbol.position);
        out.put_i16(symbol.orientation);
        out.put_str(symbol.value);
    }
}

void read_symbols(ByteCursor& in, Schematic& contents)
{
    // A symbol record holds at least a position, so `point_bytes` is a lower bound for its size
    // when the count is checked.
    for (int left = in.checked_count(in.get_i32(), point_bytes); left > 0; --left) {
        const auto device = cir_find_device(contents.library, in.get_str(max_device_name_length));
        const Point position = read_point(in);
        const Orientation orientation = in.get_i16() & (orientation_turn_bits | orientation_mirror_bit);
        std::string value = in.get_str(max_symbol_value_length);
        // Skipped only after the whole record has been read; leaving earlier would make the next
        // symbol start in the middle of this one.
        if (!device)
            continue;
        CircuitSymbol& symbol = place_symbol(contents, *device, position);
        symbol.orientation = orientation;
        // Replaces the default value that `place_symbol` took from the device.
        symbol.value = std::move(value);
    }
}

void write_vertex_name(BlockWriter& out, const std::vector<CircuitSignalName>& names, int wire, int vertex)
{
    // Names are matched by wire and vertex without regard to page, so the contents must be a
    // single page, as `cut_out_region` makes them. The first match is the one stored.
    const auto name = std::ranges::find_if(
        names, [&](const CircuitSignalName& each) { return each.wire == wire && each.vertex == vertex; });
    out.put_i16(name != names.end());
    if (name != names.end()) {
        out.put_str(name->name);
        write_short_point(out, name->text_offset);
    }
}

void write_wires(BlockWriter& out, const Schematic& contents)
{
    for (int index = 0; index < std::ssize(contents.wires()); ++index) {
        const Item& wire = contents.wires()[index];
        out.put_count16(wire.points.size());
        out.put_i16(is_bus(wire));
        for (int vertex = 0; vertex < wire.point_count(); ++vertex) {
            write_point(out, wire.points[vertex]);
            write_vertex_name(out, contents.circuit.signal_names, index, vertex);
        }
    }
    out.put_i16(end_of_wires);
}

void read_wires(ByteCursor& in, Schematic& contents)
{
    while (const int count = in.checked(in.get_i16(), end_of_wires, max_item_points, "point count")) {
        // Taken before the wire is added, so it is the place that the new wire gets and that its
        // names refer to.
        const int index = static_cast<int>(contents.wires().size());
        Item& wire = contents.wires().emplace_back(
            make_track(in.get_i16() != 0 ? bus_size_index : wire_size_index, {}));
        for (int vertex = 0; vertex < count; ++vertex) {
            wire.append_point(read_point(in));
            // The braces below evaluate from left to right, so the text is read before its offset,
            // as `write_vertex_name` puts them.
            if (in.get_i16() == 1)
                contents.circuit.signal_names.push_back(
                    {in.get_str(max_signal_name_length), contents.page, read_short_point(in), index, vertex});
        }
    }
}

void write_junctions(BlockWriter& out, const Schematic& contents)
{
    out.put_count32(contents.circuit.junctions.size());
    for (const CircuitJunction& junction : contents.circuit.junctions)
        write_point(out, junction.position);
}

void read_junctions(ByteCursor& in, Schematic& contents)
{
    for (int left = in.checked_count(in.get_i32(), point_bytes); left > 0; --left)
        contents.circuit.junctions.push_back({read_point(in), contents.page});
}

Schematic read_contents(ByteCursor& in)
{
    Schematic contents;
    contents.library = lib_dev_read_block(in);
    read_symbols(in, contents);
    read_wires(in, contents);
    read_junctions(in, contents);
    contents.graphics() = item_list_read(in, StoredFlags::ignore);
    return contents;
}

} // namespace

Result<> cir_macro_write(const CircuitMacro& macro, const std::string& path)
{
    BlockWriter out;
    out.put_bytes(magic);
    out.put_i32(current_file_version);
    write_point(out, macro.size);
    out.begin_block(macro_block_type);
    lib_dev_write_block(out, macro.contents.library);
    write_symbols(out, macro.contents);
    write_wires(out, macro.contents);
    write_junctions(out, macro.contents);
    item_list_write(out, macro.contents.graphics());
    out.end_block();
    return out.save(path);
}

Result<CircuitMacro> macro_from_bytes(std::string_view bytes)
{
    ByteCursor in{bytes};
    // Input too short to hold the mark passes this test and is left to the `failed()` check below,
    // which reports it as damaged.
    if (in.get_bytes(magic.size()) != magic && !in.failed())
        return Failure{"Not a Windows Tessel2 macro file"};
    // Set before the first point is read, so that what follows is decoded under the file's own
    // version.
    in.set_version(in.get_i32());
    const Point size = read_point(in);
    const int block_type = in.get_i32();
    const int32_t body_length = in.get_i32();
    in.skip(block_header_spare_bytes);
    // The body has a cursor of its own, bounded by the stored length, so a failure inside it shows
    // in `body` and not in `in`; both are tested.
    ByteCursor body = in.get_cursor(body_length);
    Schematic contents = read_contents(body);
    if (block_type != macro_block_type || in.failed() || body.failed())
        return Failure{"Macrofile is invalid"};
    return CircuitMacro{size, std::move(contents)};
}

} // namespace tessel::circuit_editor
