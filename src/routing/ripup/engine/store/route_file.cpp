/*
 * Turns the routes into one run of bytes, saves it, reads it back and builds new tables from what
 * was read. A list goes out as its count followed by its elements, and lists nest: a route holds
 * tracks, and a track holds points. Nothing in the bytes names a field, so the writing and the
 * reading functions must keep the same fields in the same order; a field added to one has to be
 * added to the other.
 */
#include "routing/ripup/engine/store/route_file.h"

#include "database/files/item_codec.h"
#include "platform/files.h"
#include "platform/text.h"
#include "routing/ripup/engine/allocation.h"

namespace tessel::ripup {
namespace {

template <typename List, typename Write>
void write_list(BlockWriter& out, const List& list, Write write)
{
    out.put_count32(list.size());
    std::ranges::for_each(list, write);
}

/// Each table read back is asked for at its own checkpoint. Its count is checked against the bytes left, so
/// that a damaged count can't ask for more than the file could hold.
template <typename Read>
auto read_list(ByteCursor& in, Checkpoint checkpoint, Read read)
{
    std::vector<decltype(read())> list;
    // Four bytes is what a pin takes, the smallest element of these lists, so one bound serves
    // them all: with 40 bytes left, no list can hold more than 10 elements.
    sr_resize(list, in.checked_count(in.get_i32(), sizeof(int32_t)), checkpoint);
    std::ranges::generate(list, read);
    return list;
}

void write_route(BlockWriter& out, const SrRoute& route)
{
    for (const int32_t field : {route.net, static_cast<int>(route.hold), route.rip_weight, route.rip_count})
        out.put_i32(field);
    write_list(out, route.tracks, [&](const SrTrack& track) {
        for (const int32_t field : {track.layer, track.width, static_cast<int>(track.hold)})
            out.put_i32(field);
        write_list(out, track.points, [&](Point point) { write_point(out, point); });
    });
    write_list(out, route.vias, [&](const SrVia& via) {
        for (const int32_t field : {via.at.x, via.at.y, via.radius, int{via.fixed}, via.net_code})
            out.put_i32(field);
    });
    write_list(out, route.pins, [&](int pin) { out.put_i32(pin); });
}

SrRoute read_route(ByteCursor& in)
{
    SrRoute route;
    route.net = in.get_i32();
    route.hold = Hold{in.get_i32()};
    route.rip_weight = in.get_i32();
    route.rip_count = in.get_i32();
    route.tracks = read_list(in, Checkpoint::tracks_read_back, [&] {
        // Braces evaluate their initialisers from left to right, which keeps the reads in the
        // order written. Call parentheses would not promise that.
        SrTrack track{.layer = in.get_i32(), .width = in.get_i32(), .hold = Hold{in.get_i32()}};
        track.points = read_list(in, Checkpoint::points_read_back, [&] { return read_point(in); });
        return track;
    });
    route.vias = read_list(in, Checkpoint::vias_read_back, [&] {
        return SrVia{read_point(in), in.get_i32(), in.get_i32() != 0, in.get_i32()};
    });
    route.pins = read_list(in, Checkpoint::pins_read_back, [&] { return in.get_i32(); });
    return route;
}

} // namespace

Result<std::vector<SrRoute>> copy_through_file(std::span<const SrRoute> routes, const std::string& path)
{
    if (path.empty())
        return Failure{"No temporary file path set"};

    BlockWriter out;
    write_list(out, routes, [&](const SrRoute& route) { write_route(out, route); });
    if (const Result<> saved = out.save(path); !saved)
        return Failure{strprintf("Cannot create temporary file :\n%s", saved.reason().c_str())};

    const Result<std::string> bytes = read_file(path);
    // Removed before the bytes are judged, so that a failed comparison leaves no file behind
    // either.
    static_cast<void>(remove_file(path));
    // Once the bytes match those written, the parse below meets only counts that `write_list` put
    // there.
    if (!bytes || *bytes != out.bytes())
        return Failure{"Cannot read the temporary file back"};
    ByteCursor in{*bytes};
    return read_list(in, Checkpoint::routes_read_back, [&] { return read_route(in); });
}

} // namespace tessel::ripup
