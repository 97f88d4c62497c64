/*
 * Stores routes as a run of tagged records that ends with `end_tag`. Tracks and connections share
 * one record layout and differ by a flag, while vias and plane marks have layouts of their own.
 * The writer puts the kinds out in a fixed order, but the reader goes by the tag and takes them in
 * any order. Fields have no names in the file, so each pair of writer and reader must keep the
 * same sequence.
 */
#include "routing/ripup/exchange/routes_file.h"

#include "database/files/item_codec.h"

namespace tessel::ripup {
namespace {

// These values are stored in the file, so their order must not change. `end_tag` has to stay 0,
// since that is what ends the reading loop.
enum Tag { end_tag, track_tag, via_tag, antipad_tag, heat_relief_tag };

// Layer and flags share one number: a fixed track on layer 3 is stored as 0x23, a connection there
// as 0x43. The mask leaves room for layers 0 to 31.
constexpr int track_layer_mask = 0x1F;
constexpr int track_fixed_flag = 0x20;
constexpr int track_connection_flag = 0x40;
constexpr int via_fixed_flag = 0x01;
constexpr size_t point_bytes = 8;

void write_track(BlockWriter& out, const TrackRecord& track, int flags)
{
    out.put_u8(track_tag);
    out.put_i32(flags | track.layer | (track.fixed ? track_fixed_flag : 0));
    out.put_count32(track.points.size());
    out.put_i32(track.width);
    out.put_i32(track.net_code);
    for (const Point point : track.points)
        write_point(out, point);
}

int checked_layer(ByteCursor& in, int layer)
{
    return in.checked(layer, 0, layer_count - 1, "layer");
}

void read_track(ByteCursor& in, RoutesFile& routes)
{
    const int32_t flags = in.get_i32();
    const int count = in.get_i32();
    // Braces fix the order of evaluation from left to right, so width is read before net code. The
    // count comes before both in the file and is therefore read above.
    TrackRecord track{checked_layer(in, flags & track_layer_mask), (flags & track_fixed_flag) != 0,
                      in.get_i32(), in.get_i32()};
    // The count is checked before the points are given memory.
    track.points.resize(in.checked_count(count, point_bytes));
    std::ranges::generate(track.points, [&] { return read_point(in); });
    // A record without points is dropped, so users of the result may take the first and last point
    // of any track or connection.
    if (!track.points.empty())
        (flags & track_connection_flag ? routes.connections : routes.tracks).push_back(std::move(track));
}

} // namespace

void write_routes_file(BlockWriter& out, const RoutesFile& routes)
{
    for (const ViaRecord& via : routes.vias) {
        out.put_u8(via_tag);
        for (const int32_t field : {via.fixed ? via_fixed_flag : 0, via.at.x, via.at.y, via.net_code})
            out.put_i32(field);
    }
    for (const TrackRecord& track : routes.tracks)
        write_track(out, track, 0);
    for (const TrackRecord& connection : routes.connections)
        write_track(out, connection, track_connection_flag);
    for (const PlaneMarkRecord& mark : routes.marks) {
        out.put_u8(mark.mark == PlaneMark::antipad ? antipad_tag : heat_relief_tag);
        for (const int32_t field : {mark.at.x, mark.at.y, mark.layer, mark.drill_radius, mark.net_code})
            out.put_i32(field);
    }
    out.put_u8(end_tag);
}

RoutesFile read_routes_file(ByteCursor& in)
{
    RoutesFile routes;
    while (const int tag = in.checked(in.get_u8(), end_tag, heat_relief_tag, "record tag")) {
        if (tag == track_tag)
            read_track(in, routes);
        else if (tag == via_tag)
            routes.vias.push_back({(in.get_i32() & via_fixed_flag) != 0, read_point(in), in.get_i32()});
        else
            routes.marks.push_back({tag == antipad_tag ? PlaneMark::antipad : PlaneMark::heat_relief,
                                    read_point(in), checked_layer(in, in.get_i32()), in.get_i32(),
                                    in.get_i32()});
    }
    return routes;
}

} // namespace tessel::ripup
