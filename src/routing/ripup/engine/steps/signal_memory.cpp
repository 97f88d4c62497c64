/*
 * Tries a quick jog pattern for each signal connection whose pins nearly line up, in the order
 * left by conn_sort_memory, and commits each track found as a route at once. One jog memory is
 * passed along through the whole step. The host is polled before each connection; an interruption
 * ends the loop but keeps the routes already laid.
 */
#include "routing/ripup/engine/steps/signal_memory.h"

#include "routing/ripup/engine/steps/jog_pattern.h"

namespace tessel::ripup {
namespace {

constexpr int most_pitches_across = 2;

void try_pattern(Workspace& work, const Connection& connection, const SignalMemorySettings& settings,
                 std::vector<JogRecord>& jog_memory)
{
    // The smaller offset counts: at a pitch of 100, pins 5,000 by 200 apart qualify and 5,000 by
    // 300 do not.
    const Point apart = span(connection.from, connection.to);
    if (std::min(apart.x, apart.y) > most_pitches_across * settings.pitch)
        return;

    const PinPair& pins = connection.pins;
    std::optional<SrTrack> track;
    work.highlight(pins, Ink::draw);
    // The first layer that yields a track ends the search, so lower layer numbers win.
    for (int layer = 0; layer < work.board.layers.count && !track; ++layer)
        if (work.board.suits_layer(pins, layer, apart.y < apart.x))
            track = find_jog_pattern(work.board, pins, layer, settings.pitch, jog_memory);
    work.highlight(pins, Ink::erase);

    if (track) {
        track->hold = settings.fix_routes ? Hold::fixed : Hold::loose;
        work.sr_commit_route(pins.net, {pins.a, pins.b}, {{std::move(*track)}, {}});
    }
}

} // namespace

SrStatus step_signal_memory(Workspace& work, const SignalMemorySettings& settings)
{
    Connections connections = conn_build_nets(work.board, NetKind::signal);
    conn_sort_memory(connections);
    const int routed_before = work.board.sr_routed_count();
    if (!connections.empty())
        work.sr_progress_start(1);

    std::vector<JogRecord> jog_memory;
    Interruption answer = Interruption::none;
    for (const Connection& connection : connections) {
        answer = work.host.sr_cb_poll_stop();
        if (answer != Interruption::none)
            break;
        try_pattern(work, connection, settings, jog_memory);
    }
    if (work.board.sr_routed_count() != routed_before)
        work.sr_redraw_routes();
    return step_status(answer);
}

} // namespace tessel::ripup
