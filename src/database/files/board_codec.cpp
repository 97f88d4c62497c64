// The file forms of the board profile, the artwork, the route list, the error flags and the router
// interface settings.
#include "database/files/data_set_codecs.h"
#include "database/files/fields.h"
#include "database/files/item_codec.h"
#include "database/files/stored_values.h"

#include <algorithm>

namespace tessel {

namespace {

constexpr int reserved_before_items = 12;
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
    return {read_point(in),
            low_nibble(in.get_u8()),
            {static_cast<ItemKind>(low_nibble(in.get_u8())), low_nibble(in.get_u8())}};
}

RouteEntry read_route(ByteCursor& in)
{
    RouteEntry route{read_route_end(in), read_route_end(in), checked_size_index(in, in.get_i32())};
    route.net_code = checked_net_code(in, in.get_i16());
    route.power = bit(in.get_i16(), 0);
    return route;
}

ErrorFlag read_flag(ByteCursor& in)
{
    return {read_point(in),
            static_cast<ErrorFlagCode>(std::min(in.get_u16(), static_cast<int>(ErrorFlagCode::unknown)))};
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
    return item_list_read(in, StoredFlags::ignore);
}

void job_write_artwork_layer(BlockWriter& out, int layer, const ItemList& list)
{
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
    return read_records(in, std::min(in.get_i16(), max_error_flags), flag_size, read_flag);
}

void job_write_cct(BlockWriter& out, const CctSettings& settings)
{
    out.put_i16(settings.valid);
    for (const CctLayerStrategy strategy : settings.strategies)
        out.put_u8(static_cast<int>(strategy));
    for (const bool option :
         {settings.off_grid, settings.diagonal_tracks, settings.spread_tracks, settings.mitre_tracks})
        out.put_i16(option);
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
}

CctSettings job_read_cct(ByteCursor& in)
{
    CctSettings settings;
    if (in.remaining() != cct_settings_size)
        return settings;
    settings.valid = in.get_i16() != 0;
    for (CctLayerStrategy& strategy : settings.strategies)
        strategy = choice_or_first(in.get_u8(), CctLayerStrategy::either);
    for (bool* option :
         {&settings.off_grid, &settings.diagonal_tracks, &settings.spread_tracks, &settings.mitre_tracks})
        *option = in.get_i16() != 0;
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
    settings.work_file_name = in.get_field(work_file_name_width, work_file_name_width - 1);
    settings.manual_save_name = in.get_field(manual_save_name_width, manual_save_name_width - 1);
    return settings;
}

} // namespace tessel
