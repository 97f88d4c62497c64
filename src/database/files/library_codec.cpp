// The file forms of the outline library and the device library.
#include "database/files/data_set_codecs.h"
#include "database/files/fields.h"
#include "database/files/item_codec.h"
#include "database/files/stored_values.h"

namespace tessel {

namespace {

// The last version whose device records go straight from the reserved word to the graphics. Later
// ones have two lists of text placements in between.
constexpr int last_version_without_placements = 26001;

// The fewest bytes that a record can take, handed to `read_records` beside its count. A pad is
// always 11: one for the layer, eight for the point, one for the kind and one for the size index.
// A power pin takes at least 3: a single byte for an empty name and two for the pin number. A
// field added to a record changes these numbers too.
constexpr size_t min_outline_size = 6;
constexpr size_t pad_size = 11;
constexpr size_t min_device_size = 37;
constexpr size_t min_terminal_size = 39;
constexpr size_t pin_size = 2;
constexpr size_t min_power_pin_size = 3;

// Takes a 16-bit word but keeps its low byte only, so 0x0102 gives 2 and -1 gives 255. The result
// is always within 0 to 255.
int byte_in_word(ByteCursor& in)
{
    return static_cast<uint8_t>(in.get_i16());
}

OutlinePad read_pad(ByteCursor& in)
{
    // Layer, offset and kind are read in statements of their own because C++ does not fix the
    // order in which function arguments are evaluated. Only the last read, the size index, may
    // stand inside the call.
    const int layer = in.get_u8();
    const Point offset = read_point(in);
    const int kind = in.get_u8();
    return checked_outline_pad(in, layer, kind, in.get_u8(), offset);
}

OutlineRecord read_outline(ByteCursor& in)
{
    OutlineRecord outline;
    outline.name = in.get_str(max_outline_name_length);
    // `ignore` drops the flags and net codes stored with the items, as a library outline belongs
    // to no net of a job.
    outline.graphics = item_list_read(in, StoredFlags::ignore);
    outline.pads =
        read_records(in, in.checked(in.get_i32(), 0, max_outline_pads, "pad count"), pad_size, read_pad);
    return outline;
}

// No count goes before the two groups of offsets: their number is part of the file form.
// `read_terminal` loops over the same arrays of a fresh terminal, so a change to their length
// changes the form.
void write_terminal(BlockWriter& out, const DeviceTerminal& terminal)
{
    write_short_point(out, terminal.offset);
    out.put_str(terminal.name);
    out.put_i16(terminal.type);
    for (const Point offset : terminal.name_offsets)
        write_short_point(out, offset);
    for (const Point offset : terminal.number_offsets)
        write_short_point(out, offset);
}

DeviceTerminal read_terminal(ByteCursor& in)
{
    DeviceTerminal terminal;
    terminal.offset = read_short_point(in);
    terminal.name = in.get_str(max_terminal_name_length);
    terminal.type = checked_terminal_type(in, in.get_i16());
    for (Point& offset : terminal.name_offsets)
        offset = read_short_point(in);
    for (Point& offset : terminal.number_offsets)
        offset = read_short_point(in);
    return terminal;
}

DevicePowerPin read_power_pin(ByteCursor& in)
{
    // A braced list is evaluated from left to right, so the name is sure to be read before the
    // pin.
    return {in.get_str(max_net_name_length), in.get_i16()};
}

void write_device(BlockWriter& out, const DeviceRecord& device)
{
    // The order of these six texts is the file's order, and `read_device` takes them back in the
    // same order through its initialisers.
    for (const std::string* text : {&device.name, &device.prefix, &device.outline, &device.default_value,
                                    &device.spice_model, &device.spare_text})
        out.put_str(*text);
    out.put_i16(device.text_flags);
    out.put_i16(device.symbol_swapping);
    for (const int height : {device.ident_height, device.value_height, device.pin_text_height})
        out.put_size(height);
    out.put_i32(device.reserved);
    // Written without a condition, so the version word stored with the block must be above 26001
    // for `read_device` to look for them.
    write_text_placements(out, device.ident_placements);
    write_text_placements(out, device.value_placements);
    item_list_write(out, device.graphics);
    out.put_i16(device.package_pins);
    out.put_i16(device.symbol_count);

    out.put_count16(device.terminals.size());
    for (const DeviceTerminal& terminal : device.terminals)
        write_terminal(out, terminal);
    out.put_count16(device.pin_table.size());
    for (const int pin : device.pin_table)
        out.put_i16(pin);
    out.put_count16(device.power_pins.size());
    for (const DevicePowerPin& power : device.power_pins) {
        out.put_str(power.net_name);
        out.put_i16(power.pin);
    }
}

DeviceRecord read_device(ByteCursor& in)
{
    // The reads run in the order of the initialisers, which is the order in which `write_device`
    // puts the texts.
    DeviceRecord device{.name = in.get_str(max_device_name_length),
                        .prefix = in.get_str(max_prefix_length),
                        .outline = in.get_str(max_outline_name_length),
                        .default_value = in.get_str(max_device_value_length),
                        .spice_model = in.get_str(max_device_value_length),
                        .spare_text = in.get_str(max_device_value_length)};
    device.text_flags = byte_in_word(in);
    // Only the low byte decides: 1 turns swapping on, while 256 has a low byte of 0 and leaves it
    // off.
    device.symbol_swapping = byte_in_word(in) != 0;
    for (int* height : {&device.ident_height, &device.value_height, &device.pin_text_height})
        *height = in.get_size();
    device.reserved = in.get_i32();
    // The version decides, as nothing in the record itself tells whether placements follow. A
    // device from an older file keeps the placements of a fresh record.
    if (in.version() > last_version_without_placements) {
        device.ident_placements = read_text_placements(in);
        device.value_placements = read_text_placements(in);
    }
    device.graphics = item_list_read(in, StoredFlags::ignore);
    device.package_pins = byte_in_word(in);
    device.symbol_count = byte_in_word(in);
    device.terminals = read_records(in, in.get_i16(), min_terminal_size, read_terminal);
    // Pins are read unsigned, unlike the count in front of them, so a table entry is never
    // negative.
    device.pin_table =
        read_records(in, in.get_i16(), pin_size, [](ByteCursor& pins) { return pins.get_u16(); });
    device.power_pins = read_records(in, in.get_i16(), min_power_pin_size, read_power_pin);
    return device;
}

} // namespace

// Writes only the content of the block. The block header and its type come from the caller, as
// `save` in master_files.cpp does around this call.
void lib_ol_write_block(BlockWriter& out, const OutlineLibrary& library)
{
    out.put_count32(library.size());
    for (const OutlineRecord& outline : library) {
        out.put_str(outline.name);
        item_list_write(out, outline.graphics);
        out.put_count32(outline.pads.size());
        for (const OutlinePad& pad : outline.pads) {
            out.put_u8(pad.layer);
            write_point(out, pad.offset);
            // A pad's style is stored as kind and size index, in the order in which `read_pad`
            // passes them to `checked_outline_pad`.
            out.put_u8(static_cast<int>(pad.style.kind));
            out.put_u8(pad.style.size_index);
        }
    }
}

OutlineLibrary lib_ol_read_block(ByteCursor& in)
{
    return read_records(in, in.get_i32(), min_outline_size, read_outline);
}

void lib_dev_write_block(BlockWriter& out, const DeviceLibrary& library)
{
    out.put_count32(library.size());
    for (const DeviceRecord& device : library)
        write_device(out, device);
}

DeviceLibrary lib_dev_read_block(ByteCursor& in)
{
    return read_records(in, in.get_i32(), min_device_size, read_device);
}

} // namespace tessel
