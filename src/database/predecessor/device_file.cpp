// The predecessor's device library ("ndl"): a directory, the graphics, the terminals and the pins.
#include "database/files/item_codec.h"
#include "database/files/stored_values.h"
#include "database/predecessor/item_forms.h"
#include "database/predecessor/sections.h"

namespace tessel::predecessor {

namespace {

constexpr LibraryForm form{86, 82, "Circuit device library", "device"};
constexpr size_t older_terminal_name_length = 3;
constexpr size_t min_terminal_size = 40;
constexpr int pin_size = 4;
constexpr size_t power_pin_size = 10;

// A device with the offsets and counts of its details, which are needed only until the later
// sections have been read.
struct Entry {
    DeviceRecord device;
    int graphics_offset = 0;
    int terminals_offset = 0;
    int pins_offset = 0;
    int power_pin_count = 0;
    int terminal_count = 0;
};

/// One point for each quarter turn, stored as the four x and then the four y.
std::array<Point, 4> read_turned_points(ByteCursor& in)
{
    std::array<Point, 4> points;
    for (Point& point : points)
        point.x = in.get_i16();
    for (Point& point : points)
        point.y = in.get_i16();
    return points;
}

TextPlacements placements_at(const std::array<Point, 4>& points, int height)
{
    TextPlacements placements;
    for (size_t turn = 0; turn < points.size(); ++turn)
        placements[turn] = {points[turn], height & max_placement_height};
    // Only the height bits within the mask are kept.
    return placements;
}

// Both generations share this run of fields, and the list of pointers sets the order of the first
// four. The counts of terminals and power pins go to the entry, not the device, because they only
// steer the later reads.
void read_description(ByteCursor& in, Entry& entry)
{
    DeviceRecord& device = entry.device;
    for (int* value : {&device.ident_height, &device.value_height, &device.pin_text_height, &device.reserved})
        *value = in.get_i16();
    device.symbol_count = in.get_u8();
    entry.power_pin_count = in.get_u8();
    entry.terminal_count = in.get_u8();
    device.symbol_swapping = in.get_u8() != 0;
    device.package_pins = in.get_u8();
    device.prefix = read_text(in, max_prefix_length);
    device.outline = read_name(in);
    device.default_value = read_text(in, max_device_value_length);
    device.text_flags = in.get_u8();
}

Entry read_entry(ByteCursor& in, Generation generation)
{
    // The three offsets follow the name in the order graphics, terminals, pins.
    Entry entry{{read_entry_name(in, generation)}, in.get_u16(), in.get_u16(), in.get_u16()};
    DeviceRecord& device = entry.device;
    if (generation == Generation::older) {
        // The older form stores the text positions ahead of the heights they are paired with, so
        // the points wait in locals until the description has been read. The newer form has no
        // points here and ends with two texts instead.
        const auto ident_points = read_turned_points(in);
        const auto value_points = read_turned_points(in);
        read_description(in, entry);
        device.ident_placements = placements_at(ident_points, device.ident_height);
        device.value_placements = placements_at(value_points, device.value_height);
    } else {
        read_description(in, entry);
        device.spice_model = read_text(in, max_device_value_length);
        device.spare_text = read_text(in, max_device_value_length);
    }
    return entry;
}

DeviceTerminal read_terminal(ByteCursor& in, Generation generation)
{
    return {read_short_point(in), read_turned_points(in), read_turned_points(in),
            generation == Generation::older
                ? in.get_field(older_terminal_name_length, older_terminal_name_length)
                : read_text(in, max_terminal_name_length),
            checked_terminal_type(in, in.get_u8())};
}

void read_terminals(ByteCursor& section, Entry& entry, Generation generation)
{
    // A device without terminals leaves its stored offset unused, so that offset can't move the
    // cursor.
    if (entry.terminal_count == 0)
        return;
    // The seek is on the section's own cursor, and the stored offset counts in units that depend
    // on the generation, so it must be scaled first.
    section.seek(entry.terminals_offset * offset_unit(generation));
    entry.device.terminals = read_records(section, entry.terminal_count, min_terminal_size,
                                          [&](ByteCursor& in) { return read_terminal(in, generation); });
}

void read_pins(ByteCursor& section, Entry& entry, Generation generation)
{
    // Every symbol has one pin for every terminal: 4 symbols with 3 terminals give 12 pins, which
    // take 48 bytes. A device may also have power pins alone, and then the seek is still needed.
    const int pin_count = entry.device.symbol_count * entry.terminal_count;
    if (pin_count == 0 && entry.power_pin_count == 0)
        return;
    section.seek(entry.pins_offset * offset_unit(generation));
    // Of a pin's four bytes only the first is kept; taking the whole record moves the cursor on to
    // the next.
    entry.device.pin_table = read_records(section, pin_count, pin_size,
                                          [](ByteCursor& in) { return in.get_cursor(pin_size).get_u8(); });
    // Power pins follow the pin table directly, so there is no second seek. With an empty pin
    // table they start at the offset itself.
    entry.device.power_pins =
        read_records(section, entry.power_pin_count, power_pin_size, [](ByteCursor& in) {
            return DevicePowerPin{read_name(in), in.get_u8()};
        });
}

void read_graphics(ByteCursor& section, Entry& entry, Generation generation)
{
    read_graphics_at(section, entry.graphics_offset, generation,
                     [&](ByteCursor& list) { read_symbol_graphics(list, generation, entry.device); });
}

} // namespace

Generation device_library_generation(std::string_view bytes, const std::string& path, const AskUser& ask)
{
    return library_generation(form, bytes, path, ask);
}

Result<DeviceLibrary> lib_dev_read_dos(std::string_view bytes, Generation generation)
{
    ByteCursor in{bytes};
    // The directory comes first, as its entries hold the offsets and counts that the three later
    // sections are read with.
    auto entries = read_table(in, form.entry_size(generation),
                              [&](ByteCursor& record) { return read_entry(record, generation); });
    // The order of this list is the order of the sections in the file, so it must not change. Each
    // section is entered once and serves the whole directory, with a separate seek for each device
    // that has details there.
    for (const auto read_details : {read_graphics, read_terminals, read_pins})
        read_section(in, [&](ByteCursor& section) {
            for (Entry& entry : entries)
                read_details(section, entry, generation);
        });

    DeviceLibrary library;
    // Only the devices go on to the caller. The offsets end here, and the lengths of the terminal
    // and power pin lists now stand for the stored counts.
    for (Entry& entry : entries)
        library.push_back(std::move(entry.device));
    return unless_failed(in, std::move(library));
}

} // namespace tessel::predecessor
