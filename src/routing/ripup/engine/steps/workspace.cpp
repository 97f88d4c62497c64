/*
 * Ties the board, the search maps and the host together for the routing steps. sr_prepare_pass
 * sorts loaded copper into routes and maps the profile; begin_pass then sets costs, grid and
 * clearance, and end_searching releases the pin rows and the cost map. Drawing and progress go to
 * the host, while the recorder gets the whole routing state. Timed checkpoints and compactions
 * compare the host's clock with their own last run, and sr_mark_time starts both clocks.
 */
#include "routing/ripup/engine/steps/workspace.h"

#include "routing/ripup/engine/steps/checkpoint.h"
#include "routing/ripup/engine/store/connectivity.h"
#include "routing/ripup/engine/store/route_file.h"

#include <utility>

namespace tessel::ripup {
namespace {

constexpr int seconds_between_compactions = 300;

} // namespace

void Workspace::sr_prepare_pass()
{
    board.mapper.mapper_set_clearance(rules.min_clearance);
    if (!loaded.tracks.empty() || !loaded.vias.empty()) {
        // The exchange empties loaded, so the next pass does not sort the same copper again.
        // Resetting the margin forces the profile and the obstacles to be mapped anew below.
        sr_rebuild_connectivity(board, std::exchange(loaded, {}));
        mapped_profile_margin_.reset();
    }
    // An unset margin differs from any value, so the first call maps as well. Only the difference
    // matters: raising the clearances from 200 and 500 to 300 and 600 keeps the margin at 300.
    if (mapped_profile_margin_ != rules.profile_clearance - rules.min_clearance) {
        board.mapper.mapper_set_hidden(profile_objects_, true);
        map_profile();
    }
    progress.total = board.sr_connection_count();
    progress.routed = board.sr_routed_count();
}

void Workspace::map_profile()
{
    mapped_profile_margin_ = rules.profile_clearance - rules.min_clearance;
    const int first = board.mapper.object_count();
    if (!profile.empty())
        extents_ = sr_profile_box(board, profile, *mapped_profile_margin_);
    // The range has to be taken before the obstacles are added, or hiding the old profile would
    // hide them too.
    profile_objects_ = board.mapper.objects_since(first);
    board.map_obstacles();
}

void Workspace::sr_mark_time()
{
    last_checkpoint_ = last_compaction_ = host.sr_cb_seconds();
}

void Workspace::end_searching(bool tried_any)
{
    pin_rows.sr_pinrow_release();
    cost_router.map().cr_free_map();
    if (tried_any)
        sr_compact(FreeSlots::drop);
}

void Workspace::begin_pass(const RouterPassSettings& pass, CostLimit limit, const Connections& connections,
                           bool may_bend)
{
    cost_router.cr_load_pass(pass, limit);
    CellMap& map = cost_router.map();
    // The map is kept between passes of the same pitch.
    if (map.layers() == 0 || map.grid().pitch != pass.pitch)
        map.cr_alloc_map(grid_alignment(board.partpins(), pass.pitch),
                         extents_.grown(-rules.profile_clearance), board.layers.count);

    // Bending needs both the step's consent and the pass's flag; without either, the normal
    // clearance applies and no pin rows are set up.
    const bool bend = may_bend && (pass.neck_and_bend & RouterPassSettings::allow_bending);
    board.mapper.mapper_set_clearance(bend ? rules.necked_clearance : rules.min_clearance);
    pin_rows.sr_pinrow_release();
    if (const std::optional<int32_t> width = conn_common_width(connections); width && bend)
        pin_rows.sr_pinrow_setup(board, map.grid(), extents_, {*width, rules.min_clearance},
                                 {rules.necked_signal_width, rules.necked_clearance});
}

void Workspace::sr_progress_start(int pass)
{
    progress = {.pass = pass, .total = board.sr_connection_count(), .routed = board.sr_routed_count()};
    sr_progress();
}

void Workspace::sr_progress()
{
    progress.vias = board.sr_via_count();
    host.sr_cb_progress(progress);
}

void Workspace::sr_commit_route(int net, std::vector<int> pins, Copper copper)
{
    sr_draw_route(board.route(board.sr_route_new(net, std::move(pins), std::move(copper))), Ink::draw);
    ++progress.routed;
    sr_progress();
}

void Workspace::sr_draw_route(const Copper& route, Ink ink)
{
    for (const SrTrack& track : route.tracks)
        host.sr_cb_track(track, ink);
    for (const SrVia& via : route.vias)
        host.sr_cb_via(via.at, ink);
}

void Workspace::sr_highlight_route(const Copper& route, Ink ink)
{
    for (const SrTrack& track : route.tracks)
        for (size_t i = 1; i < track.points.size(); ++i)
            host.sr_cb_line(track.points[i - 1], track.points[i], ink);
}

void Workspace::highlight(const PinPair& pins, Ink ink)
{
    host.sr_cb_line(board.first_pin(pins).at, board.second_pin(pins).at, ink);
}

void Workspace::highlight_pins_of(const SrRoute& route, Ink ink)
{
    for (size_t i = 1; i < route.pins.size(); ++i)
        highlight({route.net, route.pins[i - 1], route.pins[i]}, ink);
}

void Workspace::sr_draw_connections(const Connections& connections, Ink ink)
{
    for (const Connection& connection : connections)
        highlight(connection.pins, ink);
}

void Workspace::sr_redraw_routes()
{
    record_routing_state(board, recorder);
}

void Workspace::checkpoint_if_due()
{
    if (checkpoint_period <= 0 || host.sr_cb_seconds() - last_checkpoint_ < checkpoint_period)
        return;
    sr_redraw_routes();
    // The clock is read again, so the time spent recording does not count towards the next period.
    last_checkpoint_ = host.sr_cb_seconds();
}

void Workspace::compact_if_due(FreeSlots free_slots)
{
    if (host.sr_cb_seconds() - last_compaction_ >= seconds_between_compactions)
        sr_compact(free_slots);
}

/// Sheds the mapper's hidden objects and the slack in the routes' tables. A failure changes nothing.
void Workspace::sr_compact(FreeSlots free_slots)
{
    // The old routes stay in place until the copy has succeeded. The clock restarts after a
    // failure too, so the next timed try comes no sooner than 300 seconds later.
    if (Result<std::vector<SrRoute>> routes = copy_through_file(board.routes(), temp_path)) {
        // Dropping closes the gaps: with slot 1 free, the route in slot 2 moves to slot 1. Callers
        // that still hold slot numbers need FreeSlots::keep.
        if (free_slots == FreeSlots::drop)
            std::erase_if(*routes, [](const SrRoute& route) { return !route.in_use(); });
        board.rebuild_mapper(std::move(*routes), [&] { map_profile(); });
    } else {
        host.sr_cb_error(routes.reason());
    }
    last_compaction_ = host.sr_cb_seconds();
}

} // namespace tessel::ripup
