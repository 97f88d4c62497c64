// The file forms of the board profile, the artwork, the route list, the error flags and the router
// interface settings.
#include "database/files/data_set_codecs.h"
#include "database/files/fields.h"
#include "database/files/item_codec.h"
#include "database/files/stored_values.h"

#include <algorithm>
#include <numeric>

namespace tessel {

namespace {

constexpr int reserved_before_items = 12;
// Two ends of 11 bytes each (an 8-byte point, then layer, pad kind and pad size), a 4-byte size
// index and two 16-bit words make 30. Change it together with read_route and job_write_routes.
constexpr size_t route_size = 30;
constexpr size_t flag_size = 10;
constexpr size_t work_file_name_width = 20;
constexpr size_t manual_save_name_width = 22;

void write_route_end(BlockWriter& out, const RouteEnd& end)
{
    write_point(out, end.position);
    out.put_u8(end.layer);
    out.put_u8(static_cast<int>(end.pad.kind));
    out.put_u8(end.pad.size_index);
}

RouteEnd read_route_end(ByteCursor& in)
{
    // Braces evaluate their contents from left to right, so the reads follow the file order;
    // ordinary call arguments would not promise that. Only the low four bits of each of the three
    // bytes are used.
    return {read_point(in),
            low_nibble(in.get_u8()),
            {static_cast<ItemKind>(low_nibble(in.get_u8())), low_nibble(in.get_u8())}};
}

RouteEntry read_route(ByteCursor& in)
{
    RouteEntry route{read_route_end(in), read_route_end(in), checked_size_index(in, in.get_i32())};
    route.net_code = checked_net_code(in, in.get_i16());
    // Only bit 0 tells whether this is a power route; the other bits of the word are dropped.
    route.power = bit(in.get_i16(), 0);
    return route;
}

ErrorFlag read_flag(ByteCursor& in)
{
    // A code beyond the known ones becomes unknown: a stored 7 is read as 3.
    return {read_point(in),
            static_cast<ErrorFlagCode>(std::min(in.get_u16(), static_cast<int>(ErrorFlagCode::unknown)))};
}

/// Fields of one width that follow each other in the stored router interface record.
struct FieldRun {
    std::size_t width;
    std::size_t count;
};

// In the order of `cct_fields`.
constexpr FieldRun cct_field_runs[] = {
    {2, 1},                      // valid
    {1, layer_count},            // a strategy for each layer
    {2, 5},                      // four options and a spare word
    {4, 2},                      // clearances
    {2, 4},                      // pass counts
    {4, 4},                      // grids, the limits of pins and layers
    {2, 1},                      // design for manufacture
    {work_file_name_width, 1},   // the work file's name
    {manual_save_name_width, 1}, // the name to save under
};
// The runs add up to 88 bytes plus one for each layer. This catches a run that is missing or
// miscounted, but not two that have changed places.
static_assert(std::accumulate(std::begin(cct_field_runs), std::end(cct_field_runs), std::size_t{0},
                              [](std::size_t sum, FieldRun run) { return sum + run.width * run.count; }) ==
              cct_settings_size);

// Encodes the settings in the stored layout. The order must agree with cct_decode and
// cct_field_runs, because job_write_cct compares two such encodings field by field.
std::string cct_fields(const CctSettings& settings)
{
    BlockWriter out;
    out.put_i16(settings.valid);
    for (const CctLayerStrategy strategy : settings.strategies)
        out.put_u8(static_cast<int>(strategy));
    for (const bool option :
         {settings.off_grid, settings.diagonal_tracks, settings.spread_tracks, settings.mitre_tracks})
        out.put_i16(option);
    // The spare word is zero in every encoding, so job_write_cct never sees it as changed and
    // keeps whatever the file held there.
    out.put_i16(0);
    out.put_i32(settings.edge_clearance);
    out.put_i32(settings.track_clearance);
    for (const int count :
         {settings.fanout_passes, settings.routing_passes, settings.cleaning_passes, settings.repeat_phases})
        out.put_i16(count);
    for (const int value :
         {settings.via_grid, settings.tracking_grid, settings.max_pins, settings.max_signal_layers})
        out.put_i32(value);
    out.put_i16(settings.dfm_option);
    out.put_field(settings.work_file_name, work_file_name_width);
    out.put_field(settings.manual_save_name, manual_save_name_width);
    return out.bytes();
}

// Decoding can lose detail: any nonzero option word becomes true, and some numbers and choices
// pass through helpers that may adjust them. That is why job_read_cct keeps the raw bytes as well.
CctSettings cct_decode(ByteCursor& in)
{
    CctSettings settings;
    settings.valid = in.get_i16() != 0;
    for (CctLayerStrategy& strategy : settings.strategies)
        strategy = choice_or_first(in.get_u8(), CctLayerStrategy::either);
    for (bool* option :
         {&settings.off_grid, &settings.diagonal_tracks, &settings.spread_tracks, &settings.mitre_tracks})
        *option = in.get_i16() != 0;
    // Steps over the spare word so that the clearances are read from the right place.
    in.get_i16();
    settings.edge_clearance = limited_setting(in.get_i32());
    settings.track_clearance = limited_setting(in.get_i32());
    for (int* count : {&settings.fanout_passes, &settings.routing_passes, &settings.cleaning_passes,
                       &settings.repeat_phases})
        *count = in.get_i16();
    settings.via_grid = limited_setting(in.get_i32());
    settings.tracking_grid = limited_setting(in.get_i32());
    settings.max_pins = in.get_i32();
    settings.max_signal_layers = in.get_i32();
    settings.dfm_option = in.get_i16() != 0;
    // The text may fill all but one byte of the field, as put_field leaves the last for a zero: 19
    // characters here, 21 in the next name.
    settings.work_file_name = in.get_field(work_file_name_width, work_file_name_width - 1);
    settings.manual_save_name = in.get_field(manual_save_name_width, manual_save_name_width - 1);
    return settings;
}

} // namespace

void job_write_profile(BlockWriter& out, const ItemList& profile)
{
    out.put_zeros(reserved_before_items);
    item_list_write(out, profile);
}

ItemList job_read_profile(ByteCursor& in)
{
    in.skip(reserved_before_items);
    // Flags stored with the profile's items are ignored, while those of an artwork layer are
    // applied.
    return item_list_read(in, StoredFlags::ignore);
}

void job_write_artwork_layer(BlockWriter& out, int layer, const ItemList& list)
{
    // The layer number comes before the reserved bytes, and job_read_artwork_layer must take them
    // in the same order.
    out.put_i16(layer);
    out.put_zeros(reserved_before_items);
    item_list_write(out, list);
}

NumberedLayer job_read_artwork_layer(ByteCursor& in)
{
    const int layer = checked_layer(in, in.get_i16());
    in.skip(reserved_before_items);
    return {layer, item_list_read(in, StoredFlags::apply)};
}

void job_write_routes(BlockWriter& out, const RouteList& routes)
{
    out.put_count32(routes.size());
    for (const RouteEntry& route : routes) {
        write_route_end(out, route.a);
        write_route_end(out, route.b);
        out.put_i32(route.size_index);
        // Written as a count for its range check: a net code above 32767 makes the save fail
        // instead of being cut to 16 bits.
        out.put_count16(route.net_code);
        out.put_i16(route.power);
    }
}

RouteList job_read_routes(ByteCursor& in)
{
    return read_records(in, in.get_i32(), route_size, read_route);
}

void job_write_flags(BlockWriter& out, const ErrorFlags& flags)
{
    out.put_count16(flags.size());
    for (const ErrorFlag& flag : flags) {
        write_point(out, flag.position);
        out.put_i16(static_cast<int>(flag.code));
    }
}

ErrorFlags job_read_flags(ByteCursor& in)
{
    // At most max_error_flags records are read; if the file claims 200, the last 72 are left
    // unread.
    return read_records(in, std::min(in.get_i16(), max_error_flags), flag_size, read_flag);
}

void job_write_cct(BlockWriter& out, const CctSettings& settings)
{
    const std::string current = cct_fields(settings);
    const std::string& stored_bytes = settings.stored.bytes;
    // Without a full stored record there are no old bytes to preserve, so the fresh encoding is
    // written as it is.
    if (stored_bytes.size() != cct_settings_size)
        return out.put_bytes(current);

    // A field that has not changed since the file was read goes back in the bytes that it came from.
    ByteCursor stored{stored_bytes};
    // Encoding the stored record again shows what unchanged settings look like, so a difference
    // from the current encoding is a real change. An option stored as 5 decodes to true and
    // encodes as 1: while it stays on, both sides have 1 and the 5 is kept; once it is switched
    // off, 0 differs from 1 and replaces it.
    const std::string as_read = cct_fields(cct_decode(stored));
    std::string bytes = stored_bytes;
    std::size_t at = 0;
    for (const auto [width, count] : cct_field_runs) {
        // All three strings share one layout, so a single offset serves them. It moves on after
        // every field, changed or not, and whole fields are replaced so that old and new bytes
        // never mix within one.
        for (std::size_t field = 0; field < count; ++field, at += width)
            if (current.compare(at, width, as_read, at, width) != 0)
                bytes.replace(at, width, current, at, width);
    }
    out.put_bytes(bytes);
}

CctSettings job_read_cct(ByteCursor& in)
{
    // A record of any other size isn't decoded at all, and the settings keep their defaults.
    if (in.remaining() != cct_settings_size)
        return {};
    const std::size_t start = in.position();
    CctSettings settings = cct_decode(in);
    // Goes back to take the same bytes again in raw form, which job_write_cct needs to leave
    // unchanged fields as they were.
    in.seek(static_cast<int64_t>(start));
    settings.stored.bytes = std::string{in.get_bytes(cct_settings_size)};
    return settings;
}

} // namespace tessel
