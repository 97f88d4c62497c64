// Routes a board with all passes of the two-layer router.
#include "bench/bench.h"
#include "database/item_survey.h"
#include "database/job.h"
#include "layout/digitiser/part_pads.h"
#include "layout/digitiser/tracks.h"
#include "routing/grid_router/passes.h"

#include <algorithm>

namespace tessel::bench {
namespace {

void digitise(Design& design)
{
    Progress silent;
    // Corrected first, so that the correction cannot alter the two choices made next.
    dig_correct_settings(design.parameters);
    design.parameters.digitiser.tracks = DigitiserTracks::signal_and_power;
    design.parameters.digitiser.routing = DigitiserRouting::automatic;
    // Connections stored in the file are dropped, so that they do not count among those to be
    // routed.
    design.routes.clear();
    dig_partpads(design, silent);
    dig_tracks(design, silent);
}

} // namespace

Result<Figures> route_grid(const Arguments& arguments)
{
    using namespace grid_router;
    if (const auto opened = open_job(arguments[0]); !opened)
        return opened.failure();
    // A design with anything on a layer keeps its items and connections, and is routed as it
    // stands.
    if (std::ranges::all_of(job().layers, &ItemList::empty))
        digitise(job());
    // Taken before routing, because the same list later gives those still open: 120 now and 3
    // afterwards are reported as 120 connections, 3 open.
    const auto connections = std::ssize(job().routes);

    const Stopwatch stopwatch;
    Progress silent;
    ar_sort_routes(job().routes);
    if (const RoutingEnd end = ar_route_passes(Board::of(job()), {}, silent); end != RoutingEnd::finished)
        return Failure{ar_routing_report(end, job().routes)};
    const double seconds = stopwatch.seconds();

    // Worked out again from the routed layers before saving, so that the file's usage matches its
    // items.
    job_parameters().size_usage = item_size_usage(job().layers);
    if (const auto saved = save_job(arguments[1]); !saved)
        return saved.failure();
    return Figures{}
        .seconds(seconds)
        .count("connections", connections)
        .count("open", std::ssize(job().routes));
}

} // namespace tessel::bench
