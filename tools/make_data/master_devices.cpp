/*
 * Builds the bytes of a device library from readable lines of text. A "device" line appends a
 * record, and the lines after it change the last record through one reader, which keeps the
 * library so far and the choice of pin texts. The order of lines matters: "show" has to come
 * before the terminals it affects, because their texts are placed as they are added, and "pins"
 * after them, because it needs a number for each terminal. The first refused line ends the run
 * with a failure, so no partial library is saved.
 */
#include "database/files/master_files.h"
#include "geometry/orientation.h"
#include "make_data/makers.h"
#include "make_data/source_shapes.h"

#include <algorithm>

namespace tessel {
namespace {

using Numbers = std::vector<int32_t>;

constexpr int symbol_size_index = 0;
constexpr int label_height = 70;
constexpr int pin_text_height = 50;
// The multiplication comes first, in whole numbers: 50 * 7 / 8 is 350 / 8, or 43. Written as 7 / 8
// * 50 it would be 0.
constexpr int pin_text_pitch = pin_text_height * 7 / 8;
constexpr int pin_text_gap = 20;

/// Which texts the terminals of a symbol show.
enum class PinTexts { none, numbers, names_and_numbers };

// Gives -1, 0 or 1. The 0 matters to the callers: it cancels the shift along an axis on which the
// lead has no extent.
int sign(int32_t value)
{
    return (value > 0) - (value < 0);
}

/// Texts stay level however the symbol is turned, so they are placed afresh for each direction of the lead:
/// the number above or beside it, the name behind its inner end.
void place_pin_texts(DeviceTerminal& terminal, Point lead, PinTexts texts)
{
    // Half the text's width, so that a centred name clears the lead's end. Four letters give 4 *
    // 43 / 2 = 86, and with the gap a reach of 106 across and 45 up or down.
    const int half_name_width = static_cast<int>(terminal.name.size()) * pin_text_pitch / 2;
    const Point name_reach{half_name_width + pin_text_gap, pin_text_height / 2 + pin_text_gap};
    for (int turn = 0; turn < std::ssize(terminal.name_offsets); ++turn) {
        const Point inward = geo_orient_offset({}, lead, turn);
        // For a level lead of {200, 0} the number goes to {100, 45}, halfway along and clear of
        // it, and a name of four letters to {306, 0}. An upright lead has its number 53 to the
        // side instead.
        const Point aside =
            inward.y == 0 ? Point{0, name_reach.y} : Point{pin_text_pitch + pin_text_gap / 2, 0};
        if (texts != PinTexts::none)
            terminal.number_offsets[turn] = Point{inward.x / 2, inward.y / 2} + aside;
        if (texts == PinTexts::names_and_numbers)
            terminal.name_offsets[turn] =
                inward + Point{sign(inward.x) * name_reach.x, sign(inward.y) * name_reach.y};
    }
}

/// Half a turn on, each text takes the other's place, which keeps the reference before the value.
void place_labels(DeviceRecord& device, int turn, Point ident, Point value)
{
    // The turn must be 0 or 1, as the entry two further on is written too. An ident at {0, 100}
    // and a value at {0, -100} come out the same after half a turn, since each takes the other's
    // negated point.
    device.ident_placements[turn] = {ident, label_height};
    device.value_placements[turn] = {value, label_height};
    device.ident_placements[turn + 2] = {-value, label_height};
    device.value_placements[turn + 2] = {-ident, label_height};
}

class VolumeReader {
public:
    bool read_line(std::string_view keyword, SourceWords words)
    {
        if (keyword == "device")
            return begin_device(words);
        // Every other keyword works on the last record, so a line ahead of the first "device" is
        // refused here, before device() can call back() on an empty library.
        if (library.empty())
            return false;
        // The result of the assignment is also the answer: words after "swapping" clear the flag
        // and refuse the line.
        if (keyword == "swapping")
            return device().symbol_swapping = words.empty();
        if (words.empty())
            return false;

        // Words that are no numbers give an empty list instead of a refusal, because "like",
        // "spice" and "show" take text. The readers that need numbers turn an empty list down
        // themselves.
        const Numbers numbers = source_numbers(words).value_or(Numbers{});
        const Numbers numbers_after_name = source_numbers(words.subspan(1)).value_or(Numbers{});
        if (keyword == "like")
            return copy_device(words[0]);
        if (keyword == "spice")
            return !device().spice_model.assign(words[0]).empty();
        if (keyword == "show")
            return choose_pin_texts(words[0]);
        if (keyword == "labels")
            return read_labels(source_points(numbers));
        if (keyword == "terminal")
            return read_terminal(std::string{words[0]}, numbers_after_name);
        if (keyword == "contacts")
            return read_contacts(numbers);
        if (keyword == "pins")
            return add_gate(numbers);
        if (keyword == "power")
            return add_power_pin(words[0], numbers_after_name);
        // Whatever is left is tried as a shape, so an unknown keyword is refused there.
        return read_source_shape(device().graphics, symbol_size_index, keyword, words);
    }

    DeviceLibrary library;

private:
    DeviceRecord& device() { return library.back(); }

    bool begin_device(SourceWords words)
    {
        if (words.size() != 4 || words[0].size() > max_device_name_length || lib_dev_find(library, words[0]))
            return false;
        lib_dev_add(library, {.name = std::string{words[0]},
                              .prefix = std::string{words[1]},
                              .outline = std::string{words[2]},
                              .default_value = std::string{words[3]},
                              .ident_height = label_height,
                              .value_height = label_height,
                              .pin_text_height = pin_text_height});
        // The choice doesn't carry over: each device that wants texts needs its own "show".
        pin_texts_ = PinTexts::none;
        return true;
    }

    bool copy_device(std::string_view name)
    {
        const DeviceRecord* model = lib_dev_find(library, name);
        if (!model)
            return false;
        // The model lies in the same library as the record being replaced, so a full copy is made
        // first and given this device's own four texts. Gates and terminals come along, while
        // power pins have to be listed anew.
        DeviceRecord copy = *model;
        copy.name = device().name;
        copy.prefix = device().prefix;
        copy.outline = device().outline;
        copy.default_value = device().default_value;
        copy.power_pins.clear();
        device() = std::move(copy);
        return true;
    }

    bool choose_pin_texts(std::string_view word)
    {
        pin_texts_ = word == "names" ? PinTexts::names_and_numbers : PinTexts::numbers;
        return word == "names" || word == "numbers";
    }

    bool read_labels(const std::vector<Point>& points)
    {
        // Ident and value for the level symbol, then the same pair for a quarter turn. The other
        // two turns are worked out from these.
        if (points.size() != 4)
            return false;
        place_labels(device(), 0, points[0], points[1]);
        place_labels(device(), 1, points[2], points[3]);
        device().text_flags = DeviceRecord::ident_placed | DeviceRecord::value_placed;
        return true;
    }

    void add_terminal(std::string name, Point at, Point lead_end, int swap_group)
    {
        DeviceTerminal terminal{.offset = at, .name = std::move(name), .type = swap_group};
        place_pin_texts(terminal, lead_end - at, pin_texts_);
        device().terminals.push_back(std::move(terminal));
        device().graphics.push_back(marked_new(make_track(symbol_size_index, {at, lead_end})));
    }

    bool read_terminal(std::string name, const Numbers& numbers)
    {
        const std::vector<Point> points = source_points(numbers);
        if (points.size() != 2)
            return false;
        // Four numbers are the terminal and its lead's inner end. A fifth, which makes the count
        // odd, is the swap group.
        add_terminal(std::move(name), points[0], points[1], numbers.size() % 2 == 1 ? numbers.back() : 0);
        return true;
    }

    bool read_contacts(const Numbers& numbers)
    {
        constexpr int contact_radius = 20;
        const std::vector<Point> points = source_points(numbers);
        // Seven numbers: the first terminal, its lead's end, the step to the next terminal, and
        // how many to make.
        if (points.size() != 3 || numbers.size() % 2 == 0)
            return false;
        const Point lead = points[1] - points[0];
        // The circle's centre lies two radii past the lead's end, so a lead of {100, 0} puts it at
        // {140, 0}.
        const Point to_centre = lead + Point{sign(lead.x) * 2 * contact_radius, 0};
        Point at = points[0];
        for (int count = 0; count < numbers.back(); ++count, at += points[2]) {
            add_terminal("PIN", at, at + lead, 0);
            device().graphics.push_back(
                marked_new(make_circle(symbol_size_index, at + to_centre, contact_radius)));
        }
        return true;
    }

    bool add_gate(const Numbers& pins)
    {
        if (pins.empty() || pins.size() != device().terminals.size())
            return false;
        // The table is flat, gate after gate. With three terminals, the lines "1 2 3" and "4 5 6"
        // leave six entries, two symbols and a package of 6 pins.
        device().pin_table.insert(device().pin_table.end(), pins.begin(), pins.end());
        device().package_pins = std::max(device().package_pins, std::ranges::max(pins));
        ++device().symbol_count;
        return true;
    }

    bool add_power_pin(std::string_view name, const Numbers& pin)
    {
        if (pin.size() != 1)
            return false;
        device().power_pins.push_back({std::string{name}, pin[0]});
        // A power pin is in no gate, yet may have the highest number, so it has to raise the pin
        // count as well.
        device().package_pins = std::max(device().package_pins, pin[0]);
        return true;
    }

    PinTexts pin_texts_ = PinTexts::none;
};

} // namespace

Result<std::string> make_master_devices(std::string_view source)
{
    VolumeReader reader;
    const auto read = for_each_source_line(
        source, [&](std::string_view keyword, SourceWords rest) { return reader.read_line(keyword, rest); });
    if (!read)
        return read.failure();
    return bytes_saved_by([&](const std::string& path) { return lib_dev_save(reader.library, path); });
}

} // namespace tessel
