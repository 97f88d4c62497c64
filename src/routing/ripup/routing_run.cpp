/*
 * Takes a design through the router by way of exchange files. `export_board` creates them,
 * `load_engine` reads them back into the engine, and `route` runs the steps while the recorder
 * passes routes to `write_checkpoint`. `results` reads the files, not the engine, so only what a
 * checkpoint has written comes back.
 */
#include "routing/ripup/routing_run.h"

#include "database/checkout.h"
#include "database/item_survey.h"
#include "database/job.h"
#include "routing/ripup/exchange/export.h"
#include "routing/ripup/exchange/load.h"
#include "routing/ripup/routable.h"
#include "routing/ripup/step_driver.h"

namespace tessel::ripup {
namespace {

constexpr int seconds_between_checkpoints = 900;

Failure cannot_load(const std::string& detail)
{
    return {detail + "\nCannot load data!"};
}

} // namespace

// Members are initialised in the order of their declaration, so `plan_` and `board_` exist before
// `recorder_`, and that before `engine_`. `board_` is still empty here; `load_engine` fills it.
// The callback holds `this`, which ties the recorder to this object's address.
RoutingRun::RoutingRun(const Design& design, SrHost& host)
    : design_(design), host_(host), plan_(design.parameters), profile_(profile_segments(design.profile)),
      recorder_(plan_, board_, design.parameters.sizes,
                [this](const RoutesFile& routes) { write_checkpoint(routes); }),
      engine_(host, recorder_)
{
}

Result<> RoutingRun::export_board()
{
    const ExchangeData data = sr_export(design_, plan_);
    // The check comes before the files are created, so a refused job leaves `files_` empty.
    if (const Result<> routable = check_routable(design_, data, profile_); !routable)
        return routable;
    Result<ExchangeFiles> files = ExchangeFiles::create(data);
    if (!files)
        return files.failure();
    files_ = *std::move(files);
    return {};
}

Result<> RoutingRun::load_engine(Progress& progress)
{
    progress.status("Initialising router");
    // `files_` is dereferenced untested, which is why `export_board` must have succeeded.
    const Result<ExchangeData> data = files_->read();
    if (!data)
        return cannot_load(data.reason());
    // Must be set before `sr_init`, whose plane net codes are looked up in it.
    board_ = data->board;

    const JobParameters& parameters = design_.parameters;
    const auto layers = static_cast<int>(plan_.artwork_layers.size());
    const std::array outer_enabled{parameters.router.layers[0].enabled, parameters.router.layers[1].enabled};
    if (engine_.sr_init(layers, plane_net_codes(plan_, board_), outer_enabled) != SrStatus::ok)
        return Failure{"sr_init failed"};
    for (int layer = 0; layer < layers; ++layer)
        engine_.sr_set_layer_direction(layer, plan_.directions[layer]);
    engine_.sr_set_checkpoint_period(seconds_between_checkpoints);
    engine_.sr_set_temp_path(files_->engine_temp_path());
    engine_.sr_set_via(parameters.sizes[via_size_index].round_pad);

    progress.status("Loading profile");
    engine_.sr_new_profile(profile_);
    if (const SrStatus status = sr_load_files(engine_, *data, parameters, plan_, progress);
        status != SrStatus::ok)
        return cannot_load(status_message(status));
    return {};
}

SrStatus RoutingRun::route(const std::function<void(RouterStep)>& entering)
{
    // Handed over only now, so `set_workers` still counts after `load_engine`.
    engine_.sr_set_workers(workers_);
    const SrStatus status = run_steps(engine_, design_.parameters, entering);
    if (status == SrStatus::no_memory)
        host_.sr_cb_error(status_message(status));
    // The steps record only when they have changed something, and none may have run at all.
    engine_.sr_checkpoint();
    return status;
}

void RoutingRun::write_checkpoint(const RoutesFile& routes)
{
    // A failed write is reported but leaves the flag as it is, so one good checkpoint is enough
    // for `results`.
    if (const Result<> written = files_->sr_write_checkpoint(routes))
        has_checkpoint_ = true;
    else
        host_.sr_cb_error(written.reason());
}

Result<RoutingResults> RoutingRun::results() const
{
    // The files can be read from `export_board` on, so without this test a board with nothing
    // recorded would pass for a result. The flag also implies that `files_` is set.
    if (!has_checkpoint_)
        return Failure{"The router has recorded no results."};
    Result<ExchangeData> data = files_->read();
    if (!data)
        return data.failure();
    return sr_write_back(design_, plan_, *std::move(data));
}

void RoutingRun::draw() const
{
    engine_.sr_draw_partpins();
    engine_.draw_copper();
}

Result<RoutingResults> route_design(const Design& design, SrHost& host, SrWorkers workers)
{
    RoutingRun run{design, host};
    run.set_workers(workers);
    Progress unseen;
    if (const Result<> exported = run.export_board(); !exported)
        return exported.failure();
    if (const Result<> loaded = run.load_engine(unseen); !loaded)
        return loaded.failure();
    // Only a lack of memory ends the run here. After any other status, a stop included, the
    // recorded routes are still returned.
    if (const SrStatus status = run.route(); status == SrStatus::no_memory)
        return Failure{status_message(status)};
    return run.results();
}

void save_routing_results(const RoutingResults& results)
{
    // The tracks refer to sizes by index, and write-back may have added some, so the table has to
    // go into the job along with the layers.
    job_parameters().sizes = results.sizes;
    job_parameters().size_usage = item_size_usage(results.layers);
    job_checkin_layers(results.layers);
    job_checkin_routes(results.unrouted);
}

} // namespace tessel::ripup
