/*
 * Runs a step's passes over the missing connections and builds the list anew for each, so that
 * what one pass has routed drops out of the next. A cost pass may give way early to its successor,
 * while a rip-retry pass goes through its whole list unless it is interrupted. An interruption
 * other than stop_routing ends only its own pass.
 */
#include "routing/ripup/engine/steps/pass_loop.h"

#include "routing/ripup/engine/steps/connection_router.h"
#include "routing/ripup/engine/steps/rip_retry.h"

namespace tessel::ripup {
namespace {

constexpr int failures_borne_percent = 12;
constexpr int more_percent_per_success_ratio = 5;

Interruption route_by_cost(Workspace& work, const Connections& connections, bool last_pass)
{
    int routed = 0;
    int failed = 0;
    for (const Connection& connection : connections) {
        // The call returns nothing but an interruption, so success is read from the change in the
        // routed count.
        const int routed_before = work.progress.routed;
        if (const Interruption answer = sr_route_connection(work, connection.pins);
            answer != Interruption::none)
            return answer;
        work.checkpoint_if_due();
        ++(work.progress.routed == routed_before ? failed : routed);
        if (!last_pass && should_stop_early(routed, failed, static_cast<int>(connections.size())))
            break;
    }
    return Interruption::none;
}

Interruption route_by_ripping(Workspace& work, const Connections& connections, NetKind nets,
                              const RouterPassSettings& pass)
{
    work.sr_draw_connections(connections, Ink::draw);
    Interruption answer = Interruption::none;
    for (const Connection& connection : connections) {
        answer = sr_rip_retry(work, connection.pins, pass);
        // Leaves the loop and not the function, so that the erasing below still takes place.
        if (answer != Interruption::none)
            break;
        work.checkpoint_if_due();
    }
    work.sr_draw_connections(conn_build_steps(work.board, nets), Ink::erase);
    return answer;
}

} // namespace

// With 30 routed and 10 failed of 100, the threshold is 12 + 20 * 5 / 10 = 22, and 10 percent is
// borne. With 5 routed and 12 failed it stays at 12, and the pass ends. `total` must not be zero.
bool should_stop_early(int routed, int failed, int total)
{
    int threshold = failures_borne_percent;
    if (failed > 0 && routed > failed)
        threshold += (routed - failed) * more_percent_per_success_ratio / failed;
    return failed * 100 / total >= threshold;
}

SrStatus sr_route_passes(Workspace& work, const SrPasses& passes, NetKind nets, PassKind kind)
{
    const bool ripping = kind == PassKind::rip_retry;
    work.sr_mark_time();
    work.cost_router.cr_set_necked_width(work.rules.necked_width(nets));

    bool tried_any = false;
    Interruption answer = Interruption::none;
    for (int pass = 0; pass < passes.count && answer != Interruption::stop_routing; ++pass) {
        const Connections connections = conn_build_steps(work.board, nets);
        if (connections.empty())
            break;
        tried_any = true;
        work.begin_pass(passes[pass], ripping ? CostLimit::none : CostLimit::from_pass, connections,
                        nets == NetKind::signal);
        work.sr_progress_start(pass + 1);

        const int routed_before = work.board.sr_routed_count();
        answer = ripping ? route_by_ripping(work, connections, nets, passes[pass])
                         : route_by_cost(work, connections, pass + 1 == passes.count);
        // Ripping can change routes and leave their number as it was, so the count decides only
        // for cost passes.
        if (ripping || work.board.sr_routed_count() != routed_before)
            work.sr_redraw_routes();
    }
    work.end_searching(tried_any);
    return step_status(answer);
}

} // namespace tessel::ripup
