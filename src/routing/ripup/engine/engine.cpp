/*
 * Stands between the router's caller and a Workspace, which lives from sr_init until sr_close or
 * until memory runs out. Calls that load the board or route it go through with_workspace, which
 * refuses when there is none and turns a failed allocation into a report and no_memory. Of its two
 * wrappers, change serves actions without a status of their own, and run_step serves routing
 * steps, for which it prepares the workspace first. The order is therefore sr_init, then board,
 * rules and passes, then the steps.
 */
#include "routing/ripup/engine/engine.h"

#include "platform/files.h"
#include "routing/ripup/engine/allocation.h"
#include "routing/ripup/engine/steps/optimise.h"
#include "routing/ripup/engine/steps/pass_loop.h"
#include "routing/ripup/engine/steps/power_pattern.h"
#include "routing/ripup/engine/steps/signal_memory.h"

#include <cstdio>
#include <ctime>
#include <utility>

namespace tessel::ripup {

SrEngine::SrEngine(SrHost& host, SrRecorder& recorder) : host_(host), recorder_(recorder) {}

SrEngine::~SrEngine() = default;

SrStatus SrEngine::sr_init(int routing_layers, std::span<const int> plane_net_codes,
                           std::array<bool, 2> outer_enabled)
{
    // A second call leaves the present workspace alone; sr_close has to come first to start
    // afresh.
    if (work_)
        return SrStatus::already_initialised;
    if (routing_layers < 1 || routing_layers > max_routing_layers)
        return SrStatus::bad_layer;

    SrLayers layers{routing_layers, outer_enabled};
    // Neighbouring layers run crosswise by default: 0 and 2 are horizontal, 1 and 3 vertical.
    // sr_set_layer_direction can change this afterwards.
    for (int layer = 0; layer < routing_layers; ++layer)
        layers.directions[layer] = layer % 2 == 0 ? RoutingDirection::horizontal : RoutingDirection::vertical;
    work_ = std::make_unique<Workspace>(host_, recorder_, layers, plane_net_codes);
    return SrStatus::ok;
}

SrStatus SrEngine::sr_close()
{
    // Empties work_ and tests what it held in one step, so closing twice answers not_initialised
    // the second time.
    return std::exchange(work_, nullptr) ? SrStatus::ok : SrStatus::not_initialised;
}

SrStatus SrEngine::with_workspace(const std::function<SrStatus(Workspace&)>& action)
{
    if (!work_)
        return SrStatus::not_initialised;
    // The reference handed to the action is good only during the call, because a failure destroys
    // the workspace before this returns. A plain bad_alloc carries neither checkpoint nor size, so
    // it is reported with the default values.
    try {
        return action(*work_);
    } catch (const SrOutOfMemory& failure) {
        sr_out_of_memory(failure);
    } catch (const std::bad_alloc&) {
        sr_out_of_memory({});
    }
    return SrStatus::no_memory;
}

SrStatus SrEngine::change(const std::function<void(Workspace&)>& action)
{
    return with_workspace([&](Workspace& work) {
        action(work);
        return SrStatus::ok;
    });
}

SrStatus SrEngine::run_step(const std::function<SrStatus(Workspace&)>& step)
{
    // Preparing may itself run out of memory, and the workspace is then gone, so the step must not
    // be tried. in_step_ is still false at that point, which keeps the failure handler from
    // redrawing routes.
    if (const SrStatus prepared = change(&Workspace::sr_prepare_pass); prepared != SrStatus::ok)
        return prepared;
    // The handler for lost memory runs inside with_workspace and reads this flag, so it must be
    // set before the call and cleared only after it.
    in_step_ = true;
    const SrStatus status = with_workspace(step);
    in_step_ = false;
    return status;
}

SrStatus SrEngine::sr_set_temp_path(std::string path)
{
    return change([&](Workspace& work) { work.temp_path = std::move(path); });
}

SrStatus SrEngine::sr_set_checkpoint_period(int seconds)
{
    return change([&](Workspace& work) { work.checkpoint_period = seconds; });
}

SrStatus SrEngine::sr_set_via(int32_t diameter)
{
    // Halves the diameter and rounds up, so that the radius never covers less than was asked for:
    // 25 gives 13, and 24 gives 12.
    return change([&](Workspace& work) { work.board.via_radius = (diameter + 1) / 2; });
}

SrStatus SrEngine::sr_set_layer_direction(int layer, RoutingDirection direction)
{
    if (layer < 0 || layer >= max_routing_layers)
        return SrStatus::bad_layer;
    return change([&](Workspace& work) { work.board.layers.directions[layer] = direction; });
}

SrStatus SrEngine::sr_set_workers(SrWorkers workers)
{
    // A mode that is neither off nor on becomes lockstep.
    const MovesAhead::Mode mode = workers.mode == SrWorkers::Mode::off  ? MovesAhead::Mode::off
                                  : workers.mode == SrWorkers::Mode::on ? MovesAhead::Mode::on
                                                                        : MovesAhead::Mode::lockstep;
    return change([&](Workspace& work) { work.cost_router.cr_work_ahead(mode, workers.count); });
}

SrStatus SrEngine::sr_new_pinstack()
{
    return change([](Workspace& work) { work.board.sr_new_pinstack(); });
}

SrStatus SrEngine::sr_set_pinstack_shape(int pinstack, int variant, const Box& shape)
{
    return with_workspace(
        [&](Workspace& work) { return work.board.sr_set_pinstack_shape(pinstack, variant, shape); });
}

SrStatus SrEngine::sr_add_partpin(int pinstack, int part, Point at)
{
    return with_workspace([&](Workspace& work) { return work.board.sr_add_partpin(pinstack, part, at); });
}

SrStatus SrEngine::sr_add_net(int code, std::span<const int> partpins)
{
    return with_workspace([&](Workspace& work) { return work.board.sr_add_net(code, partpins); });
}

SrStatus SrEngine::sr_set_net_width(int code, int32_t width, NetKind kind)
{
    return with_workspace([&](Workspace& work) { return work.board.sr_set_net_width(code, width, kind); });
}

SrStatus SrEngine::sr_add_track(SrTrack track)
{
    return change(
        [&](Workspace& work) { sr_append(work.loaded.tracks, Checkpoint::loaded_tracks, std::move(track)); });
}

SrStatus SrEngine::sr_add_via(int net_code, Point at, bool fixed)
{
    return change([&](Workspace& work) {
        // The via takes the radius in force now, so sr_set_via has to be called before the vias it
        // is meant for; a later change does not reach those already loaded.
        sr_append(work.loaded.vias, Checkpoint::loaded_vias,
                  SrVia{at, work.board.via_radius, fixed, net_code});
    });
}

SrStatus SrEngine::sr_new_profile(SrProfile profile)
{
    return change([&](Workspace& work) { work.profile = std::move(profile); });
}

SrStatus SrEngine::sr_set_pass(const SrRules& rules, const SrPasses& passes)
{
    // Kept in the engine, not the workspace, so it is stored even if the call then answers
    // not_initialised. Without records the count becomes 0, so that no pass asks for a record that
    // is not there.
    passes_ = {passes.records, passes.records.empty() ? 0 : passes.count};
    return change([&](Workspace& work) {
        work.rules = rules;
        // Necking may only narrow the clearance. With a minimum of 10, a necked value of 6 stands,
        // while 0 or 12 is replaced by 10.
        if (rules.necked_clearance <= 0 || rules.necked_clearance > rules.min_clearance)
            work.rules.necked_clearance = rules.min_clearance;
    });
}

SrStatus SrEngine::sr_power_pattern(const PowerPatternSettings& settings)
{
    return run_step([&](Workspace& work) { return step_power_pattern(work, settings); });
}

SrStatus SrEngine::sr_signal_memory(const SignalMemorySettings& settings)
{
    return run_step([&](Workspace& work) { return step_signal_memory(work, settings); });
}

SrStatus SrEngine::sr_cost_step(NetKind nets)
{
    return run_step([&](Workspace& work) { return sr_route_passes(work, passes_, nets, PassKind::cost); });
}

SrStatus SrEngine::sr_rip_step(NetKind nets)
{
    return run_step(
        [&](Workspace& work) { return sr_route_passes(work, passes_, nets, PassKind::rip_retry); });
}

SrStatus SrEngine::sr_optimise_step()
{
    return run_step([&](Workspace& work) { return step_optimise(work, passes_); });
}

int SrEngine::sr_unrouted() const
{
    return work_ ? work_->progress.routed - work_->progress.total : 0;
}

SrStatus SrEngine::sr_checkpoint()
{
    return change([](Workspace& work) {
        work.sr_prepare_pass();
        work.sr_redraw_routes();
    });
}

void SrEngine::sr_draw_partpins() const
{
    if (work_)
        for (const SrPartpin& pin : work_->board.partpins())
            host_.sr_cb_pin(pin.pinstack, pin.at);
}

void SrEngine::draw_copper() const
{
    if (!work_)
        return;
    work_->sr_draw_route(work_->loaded, Ink::draw);
    work_->sr_draw_route(work_->board.obstacles(), Ink::draw);
    for (const SrRoute& route : work_->board.routes())
        work_->sr_draw_route(route, Ink::draw);
}

// Needs a workspace and does not test for one: sr_log_memory_usage checks first, and
// sr_out_of_memory calls this before it lets the workspace go.
std::string SrEngine::memory_report() const
{
    MemoryUsage usage = work_->board.mapper.mapper_statistics();
    usage.add(work_->board.sr_db_statistics(work_->progress.ripped));
    usage.add_line("profiles", 1, work_->profile.size() * sizeof(SrProfileSegment));
    usage.add(work_->cost_router.cr_statistics());
    return usage.text + strprintf("Total usage :- %zu bytes\n", usage.bytes);
}

bool SrEngine::append_to_log(const std::string& text)
{
    if (log_path_.empty()) {
        host_.sr_cb_error("No log file path set");
        return false;
    }
    // The log is extended by reading it whole and writing it back with the new text. A missing
    // file counts as empty, but one that exists and cannot be read stops the write, so its
    // contents are not replaced by the new text alone.
    const Result<std::string> earlier = file_exists(log_path_) ? read_file(log_path_) : std::string{};
    const Result<> written = earlier ? write_file(log_path_, *earlier + text) : earlier.failure();
    if (!written)
        host_.sr_cb_error(strprintf("Cannot create/append to log file :\n%s", written.reason().c_str()));
    return static_cast<bool>(written);
}

SrStatus SrEngine::sr_log_memory_usage()
{
    if (!work_)
        return SrStatus::not_initialised;
    const std::time_t seconds = std::time(nullptr);
    std::tm now{};
    localtime_r(&seconds, &now);
    const std::string heading =
        strprintf("Router memory usage :-\n\n\nTime: %02d:%02d:%02d   Date: %02d/%02d/%-2d\n", now.tm_hour,
                  now.tm_min, now.tm_sec, now.tm_mday, now.tm_mon + 1, now.tm_year);
    return append_to_log(heading + memory_report()) ? SrStatus::ok : SrStatus::log_open_failed;
}

void SrEngine::sr_out_of_memory(const SrOutOfMemory& failure)
{
    work_->board.mapper.mapper_init();
    const std::string report =
        strprintf("Autorouter out of memory at checkpoint %d\nRequested size %zu bytes\n\n",
                  failure.checkpoint, failure.bytes) +
        memory_report();
    // Goes to stderr first, so the report is still given when no log path is set or the log cannot
    // be written.
    std::fputs(report.c_str(), stderr);
    append_to_log(report);

    // While routes are ripped up, others may lie across each other: the last checkpoint is then the better
    // one.
    if (in_step_ && work_->progress.ripped == 0)
        work_->sr_redraw_routes();
    // Comes last, since the report and the redrawing above still use the workspace. From here on,
    // calls answer not_initialised until sr_init makes a new one, and the board has to be loaded
    // again.
    work_.reset();
}

} // namespace tessel::ripup
