// The rip-up-and-retry routing engine: load a board, run steps on it, and receive the routes as checkpoints.
#pragma once

#include "routing/ripup/engine/host.h"
#include "routing/ripup/engine/rules.h"
#include "routing/ripup/engine/store/board.h"
#include "routing/ripup/engine/store/profile.h"

#include <functional>
#include <memory>

namespace tessel::ripup {

class Workspace;

/// Whether worker threads help the searches, and how many. The routes are the same whichever.
struct SrWorkers {
    /// `lockstep`, for tests: every step of a search waits for the workers' answers.
    enum class Mode : uint8_t { off, on, lockstep };
    Mode mode = Mode::on;
    /// None: as many as pay, where processors are free for them.
    int count = 0;
};

/// Pitches must be positive, and no length may exceed `max_length`. Without `sr_init`, after `sr_close` and
/// after running out of memory, calls do nothing and return `not_initialised`.
class SrEngine {
public:
    SrEngine(SrHost& host, SrRecorder& recorder);
    ~SrEngine();

    /// The layers start out alternately horizontal and vertical.
    SrStatus sr_init(int routing_layers, std::span<const int> plane_net_codes,
                     std::array<bool, 2> outer_enabled);
    SrStatus sr_close();

    void sr_set_log_path(std::string path) { log_path_ = std::move(path); }
    SrStatus sr_set_temp_path(std::string path);
    SrStatus sr_set_checkpoint_period(int seconds);
    SrStatus sr_set_via(int32_t diameter);
    SrStatus sr_set_layer_direction(int layer, RoutingDirection direction);
    SrStatus sr_set_workers(SrWorkers workers);

    /// Pinstacks and partpins are numbered from 0 in the order in which they are added.
    SrStatus sr_new_pinstack();
    SrStatus sr_set_pinstack_shape(int pinstack, int variant, const Box& shape);
    SrStatus sr_add_partpin(int pinstack, int part, Point at);
    SrStatus sr_add_net(int code, std::span<const int> partpins);
    SrStatus sr_set_net_width(int code, int32_t width, NetKind kind);
    SrStatus sr_add_track(SrTrack track);
    SrStatus sr_add_via(int net_code, Point at, bool fixed);
    SrStatus sr_new_profile(SrProfile profile);

    /// For the steps that follow. The passes' records must outlive them.
    SrStatus sr_set_pass(const SrRules& rules, const SrPasses& passes);
    SrStatus sr_power_pattern(const PowerPatternSettings& settings);
    SrStatus sr_signal_memory(const SignalMemorySettings& settings);
    SrStatus sr_cost_step(NetKind nets);
    SrStatus sr_rip_step(NetKind nets);
    SrStatus sr_optimise_step();

    /// The routed count less the count of connections needed, as the counters stand: below 0 while
    /// connections are missing, 0 when every connection counted when the last pass began is made.
    int sr_unrouted() const;
    SrStatus sr_checkpoint();
    SrStatus sr_log_memory_usage();

    void sr_draw_partpins() const;
    /// All copper as it lies at this moment.
    void draw_copper() const;

private:
    SrStatus with_workspace(const std::function<SrStatus(Workspace&)>& action);
    SrStatus change(const std::function<void(Workspace&)>& action);
    SrStatus run_step(const std::function<SrStatus(Workspace&)>& step);
    void sr_out_of_memory(const SrOutOfMemory& failure);
    std::string memory_report() const;
    bool append_to_log(const std::string& text);

    SrHost& host_;
    SrRecorder& recorder_;
    std::unique_ptr<Workspace> work_;
    SrPasses passes_;
    bool in_step_ = false;
    std::string log_path_;
};

} // namespace tessel::ripup
