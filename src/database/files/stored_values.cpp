/*
 * Narrows raw integers from a file by three means: masking off extra bits, clamping to the nearest
 * limit, or handing the value, its range and a field name to the cursor's check. Two of the
 * functions also read their values from the cursor, so their statements must stay in file order.
 * Display and view words are split into bools, with the leftover bits kept beside them. A circuit
 * header takes two steps: sizes and colours are read here, while zoom and page are limited by a
 * separate call that needs them filled in first.
 */
#include "database/files/stored_values.h"

#include "database/files/fields.h"
#include "geometry/orientation.h"

#include <algorithm>
#include <limits>

namespace tessel {

namespace {

constexpr int prefix_bits = 0x3F;
constexpr int max_zoom = 10;
constexpr int max_text_on_zoom = 6;
constexpr int last_circuit_colour = 6;

} // namespace

int stored_orientation(int value)
{
    return value & (orientation_turn_bits | orientation_mirror_bit);
}

PartRef checked_part_ref(ByteCursor& in, int prefix, int number)
{
    // Bits above the low six are dropped before the range check, so a prefix of 0x45 is checked as
    // 5. The number is masked only.
    return {in.checked(prefix & prefix_bits, 0, part_prefix_count, "part prefix"), number & max_part_number};
}

int checked_net_code(ByteCursor& in, int net_code)
{
    return in.checked(net_code, 0, std::numeric_limits<int16_t>::max(), "net code");
}

void set_part_flags(PartRecord& part, int word)
{
    part.fixed = bit(word, 0);
    part.placed = bit(word, 1);
    part.marked = bit(word, 2);
    part.visited = bit(word, 3);
}

OutlinePad checked_outline_pad(ByteCursor& in, int layer, int kind, int size_index, Point offset)
{
    // An unused pad keeps its layer marker and bypasses the range checks below, so leftover kind
    // and size values cannot trip them.
    if (layer == unused_pad_layer)
        return {layer, {choice_or_first(kind, ItemKind::square_pad), low_nibble(size_index)}, offset};
    // The limit is the last copper pad kind, so heat reliefs, antipads and tracks fall outside the
    // range.
    const auto pad_kind =
        static_cast<ItemKind>(in.checked(kind, 0, static_cast<int>(ItemKind::square_pad), "pad kind"));
    return {checked_layer(in, layer), {pad_kind, checked_size_index(in, size_index)}, offset};
}

int checked_terminal_type(ByteCursor& in, int type)
{
    return in.checked(type, 0, terminal_type_count - 1, "terminal type");
}

void read_digitiser_fields(ByteCursor& in, JobParameters& parameters)
{
    // Braced initialisers are evaluated left to right, so these six reads consume the values in
    // file order, ahead of the two size indexes.
    parameters.digitiser = {.tracks = choice_or_first(in.get_i16(), DigitiserTracks::signal_and_power),
                            .routing = choice_or_first(in.get_i16(), DigitiserRouting::automatic),
                            .scope = choice_or_first(in.get_i16(), DigitiserScope::named_net),
                            .horizontal_layer = checked_layer(in, in.get_i16()),
                            .vertical_layer = checked_layer(in, in.get_i16()),
                            .power_bias = choice_or_first(in.get_i16(), PowerTrackBias::vertical)};
    parameters.signal_size_index = checked_size_index(in, in.get_i16());
    parameters.power_size_index = checked_size_index(in, in.get_i16());
}

int checked_plane_code(ByteCursor& in, int layer, int code)
{
    if (layer == drilled_layer)
        return plane_drilled_pads;
    if (layer <= bottom_layer)
        return plane_signal_copper;
    // Power plane codes are accepted before the range check, which covers just the other
    // assignments.
    return is_power_plane(code) ? code
                                : in.checked(code, plane_drilled_pads, plane_silk_screen, "plane assignment");
}

SavedView stored_view(Point origin, int zoom)
{
    return {origin, std::clamp(zoom, 0, max_zoom)};
}

SavedDisplayFlags stored_display_flags(int word)
{
    return {bit(word, 0), bit(word, 1), bit(word, 2), bit(word, 3),
            bit(word, 4), bit(word, 5), bit(word, 6), bit(word, 7)};
}

void set_display_flags(JobParameters& parameters, int word)
{
    parameters.display = stored_display_flags(word);
    // Bits without a switch are kept: 0x0105 sets the first and third flags and leaves 0x0100
    // here.
    parameters.other_display_flags = word & ~display_flag_bits;
}

void set_view_flags(JobParameters& parameters, int word)
{
    parameters.artwork_view_saved = bit(word, 0);
    parameters.placement_view_saved = bit(word, 1);
    parameters.other_view_flags = word & ~view_flag_bits;
}

CircuitHeader read_sheets_and_colours(ByteCursor& in)
{
    CircuitHeader header;
    for (int& size : header.page_sizes)
        size = in.checked(in.get_i16(), 0, sheet_size_count, "sheet size");
    CircuitColours& colours = header.colours;
    for (int* colour :
         {&colours.symbols, &colours.connections, &colours.text, &colours.highlight, &colours.non_electrical})
        *colour = std::clamp(in.get_i16(), 0, last_circuit_colour);
    for (int& colour : colours.spare)
        colour = in.get_i16();
    return header;
}

void limit_circuit_view(CircuitHeader& header)
{
    header.text_on_zoom = std::clamp(header.text_on_zoom, 0, max_text_on_zoom);
    header.view.zoom = std::clamp(header.view.zoom, 0, max_zoom);
    // A saved view needs a real page, so page 0 becomes 1 when the view is saved and stays 0
    // otherwise.
    header.view.page = std::clamp(header.view.page, header.view.saved ? 1 : 0, circuit_page_count);
}

int checked_page(ByteCursor& in, int page)
{
    return in.checked(page, 1, circuit_page_count, "page");
}

int checked_device_index(ByteCursor& in, int device, const Circuit& circuit)
{
    // With no devices the upper limit is -1, so no index fits the range.
    return in.checked(device, 0, static_cast<int>(circuit.devices.size()) - 1, "device index");
}

void drop_missing_net_names(NetList& nets, const NetNames& names)
{
    for (NetRecord& net : nets)
        if (!net.is_power() && (net.name_index < 0 || net.name_index > std::ssize(names)))
            net.name_index = unnamed_net;
}

} // namespace tessel
