// A run of the rip-up router in the window: it draws what the engine does and lets the user stop it.
#pragma once

#include "routing/ripup/routing_run.h"
#include "routing/ripup/ui/router_bars.h"

namespace tessel::ripup {

class WatchedRun : private SrHost {
public:
    explicit WatchedRun(RouterStatusBar& status_bar);

    /// Hands the open job's board to the engine. False after it has told the user why that can't be done.
    bool start();
    /// Runs the steps, and checks the results into the job if the user wants them.
    void route_and_offer_results();

    /// The engine asks the user what to do before its next connection.
    void sr_request_stop() { stop_requested_ = true; }
    /// The whole picture of the board as the engine has it.
    void redraw();

private:
    void sr_cb_pin(int pinstack, Point at) override;
    void sr_cb_track(const SrTrack& track, Ink ink) override;
    void sr_cb_via(Point at, Ink ink) override;
    void sr_cb_line(Point from, Point to, Ink ink) override;
    void sr_cb_window(const Box& window) override;
    void sr_cb_progress(const SrProgress& progress) override;
    Interruption sr_cb_poll_stop() override;
    void sr_cb_error(const std::string& message) override;

    RouterStatusBar& status_bar_;
    RoutingRun run_;
    RouterStep step_ = RouterStep::power_pattern;
    bool stop_requested_ = false;
    std::optional<Box> shown_window_;
};

} // namespace tessel::ripup
