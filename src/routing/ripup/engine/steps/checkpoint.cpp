/*
 * Walks the board and hands its routing to a recorder as a stream of calls between a begin and an
 * end. Routes in use come first, then the marks of each plane, the obstacles and finally the
 * missing connections. Net indices are turned into net codes on the way.
 */
#include "routing/ripup/engine/steps/checkpoint.h"

#include "routing/ripup/engine/store/connections.h"

namespace tessel::ripup {
namespace {

void record_tracks(const SrRoute& route, int net_code, SrRecorder& recorder)
{
    // Permanently held tracks are left out, for routes and obstacles alike.
    for (const SrTrack& track : route.tracks)
        if (track.hold != Hold::permanent)
            recorder.sr_cb_track(net_code, track);
}

/// Every hole either meets the plane or is kept clear of it.
void sr_plane_marks(const SrBoard& board, int plane, SrRecorder& recorder)
{
    const auto mark = [&](int net_code, Point at, std::optional<int> pinstack) {
        // Code 0 stands for no net, so such a hole gets an antipad even if the plane's own code is
        // 0.
        const bool meets = net_code != 0 && net_code == board.planes()[plane].net_code;
        recorder.sr_cb_plane_mark(meets ? PlaneMark::heat_relief : PlaneMark::antipad, plane, at, pinstack);
    };
    // A pin counts only when its pinstack goes through the board; vias are marked without such a
    // test.
    for (const SrPartpin& pin : board.partpins())
        if (board.pinstacks()[pin.pinstack].is_through())
            mark(pin.net == no_net ? 0 : board.net(pin.net).code, pin.at, pin.pinstack);
    for (const SrRoute& route : board.routes())
        for (const SrVia& via : route.vias)
            mark(board.net(route.net).code, via.at, std::nullopt);
    for (const SrVia& via : board.obstacles().vias)
        mark(via.net_code, via.at, std::nullopt);
}

} // namespace

void record_routing_state(const SrBoard& board, SrRecorder& recorder)
{
    recorder.sr_cb_checkpoint_begin();
    for (const SrRoute& route : board.routes()) {
        if (!route.in_use())
            continue;
        record_tracks(route, board.net(route.net).code, recorder);
        for (const SrVia& via : route.vias)
            recorder.sr_cb_via(board.net(route.net).code, via);
    }
    for (int plane = 0; plane < std::ssize(board.planes()); ++plane)
        sr_plane_marks(board, plane, recorder);

    // Obstacle tracks share one code, while obstacle vias keep their own.
    record_tracks(board.obstacles(), obstacle_net_code, recorder);
    for (const SrVia& via : board.obstacles().vias)
        recorder.sr_cb_via(via.net_code, via);

    Connections missing;
    for (int net = 0; net < std::ssize(board.nets()); ++net)
        conn_add_net(missing, board, net);
    for (const Connection& connection : missing)
        recorder.sr_cb_connection(board.net(connection.pins.net).code, connection.width, connection.from,
                                  connection.to);
    recorder.sr_cb_checkpoint_end();
}

} // namespace tessel::ripup
