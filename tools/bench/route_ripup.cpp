// Routes a design file with the rip-up router, by the job's own settings or at another pitch and loop count.
#include "bench/bench.h"
#include "database/job.h"
#include "layout/digitiser/part_pads.h"
#include "platform/text.h"
#include "routing/ripup/routing_run.h"

#include <algorithm>
#include <cstdlib>

namespace tessel::bench {
namespace {

class Observer : public ripup::SrHost {
public:
    int connections = 0;
    std::string first_error;

    void sr_cb_progress(const ripup::SrProgress& progress) override { connections = progress.total; }

    void sr_cb_error(const std::string& message) override
    {
        if (first_error.empty())
            first_error = message;
    }
};

void set_pitch(RouterParameters& router, int pitch)
{
    router.signal_memory.pitch = pitch;
    for (std::vector<RouterPassSettings>& passes : router.pass_records)
        for (RouterPassSettings& pass : passes)
            pass.pitch = pitch;
}

/// `TESSEL_BENCH_WORKERS=0` routes with no worker threads, so that one binary can be measured both ways.
ripup::SrWorkers workers_asked_for()
{
    const char* asked = std::getenv("TESSEL_BENCH_WORKERS");
    const bool none = asked && std::string_view{asked} == "0";
    return {.mode = none ? ripup::SrWorkers::Mode::off : ripup::SrWorkers::Mode::on};
}

} // namespace

Result<Figures> route_ripup(const Arguments& arguments)
{
    const Stopwatch stopwatch;
    if (const auto opened = open_job(arguments[0]); !opened)
        return opened.failure();
    // A pitch of 0 keeps the job's, so that a loop count can be given alone.
    if (arguments.size() > 2 && arguments[2] != "0")
        set_pitch(job_parameters().router, parse_int(arguments[2]).value_or(0));
    if (arguments.size() > 3) {
        const std::optional<int> loops = parse_int(arguments[3]);
        if (!loops || *loops < 0)
            return Failure{"Not a loop count: " + arguments[3]};
        job_parameters().router.loop_count = *loops;
    }
    if (Progress unseen; std::ranges::all_of(job().layers, &ItemList::empty))
        dig_partpads(job(), unseen);

    Observer observer;
    const ripup::SrWorkers workers = workers_asked_for();
    const Result<ripup::RoutingResults> results = ripup::route_design(job(), observer, workers);
    if (!results)
        return results.failure();
    if (!observer.first_error.empty())
        return Failure{observer.first_error};
    ripup::save_routing_results(*results);
    if (const auto saved = save_job(arguments[1]); !saved)
        return saved.failure();
    return Figures{}
        .seconds(stopwatch.seconds())
        .count("connections", observer.connections)
        .count("open", std::ssize(results->unrouted))
        .flag("workers", workers.mode != ripup::SrWorkers::Mode::off);
}

} // namespace tessel::bench
