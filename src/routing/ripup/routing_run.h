// One run of the rip-up router on a design, from the export to the results. It needs no window.
#pragma once

#include "platform/progress.h"
#include "routing/ripup/engine/engine.h"
#include "routing/ripup/exchange/checkpoint_recorder.h"
#include "routing/ripup/exchange/write_back.h"

namespace tessel::ripup {

/// Call `export_board`, `load_engine`, `route` and `results` in this order, as long as each succeeds. The
/// design is only read, and must stay as it is meanwhile.
class RoutingRun {
public:
    RoutingRun(const Design& design, SrHost& host);

    /// Before `route`; by default as many as pay.
    void set_workers(SrWorkers workers) { workers_ = workers; }

    Result<> export_board();
    Result<> load_engine(Progress& progress);
    /// However the steps end, what they have routed is recorded.
    SrStatus route(const std::function<void(RouterStep)>& entering = [](RouterStep) {});
    /// From the last good checkpoint.
    Result<RoutingResults> results() const;

    /// What the engine's layer and pinstack numbers stand for.
    const LayerPlan& plan() const { return plan_; }
    const Padstack& padstack(int pinstack) const { return board_.padstacks[pinstack]; }
    /// Draws the pins and the copper through the host.
    void draw() const;

private:
    void write_checkpoint(const RoutesFile& routes);

    const Design& design_;
    SrHost& host_;
    LayerPlan plan_;
    SrProfile profile_;
    std::optional<ExchangeFiles> files_;
    BoardFile board_;
    CheckpointRecorder recorder_;
    SrEngine engine_;
    bool has_checkpoint_ = false;
    SrWorkers workers_;
};

/// A whole run with nothing to show between its stages.
Result<RoutingResults> route_design(const Design& design, SrHost& host, SrWorkers workers = {});

/// Checks the results into the open job.
void save_routing_results(const RoutingResults& results);

} // namespace tessel::ripup
