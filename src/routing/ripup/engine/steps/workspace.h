// Everything that the routing steps share, and the chores that they all do: reporting, drawing, checkpoints.
#pragma once

#include "routing/ripup/engine/rules.h"
#include "routing/ripup/engine/search/cost_router.h"
#include "routing/ripup/engine/store/connections.h"
#include "routing/ripup/engine/store/profile.h"

namespace tessel::ripup {

enum class FreeSlots { keep, drop };

class Workspace {
public:
    Workspace(SrHost& front_end, SrRecorder& route_recorder, const SrLayers& layers,
              std::span<const int> plane_net_codes)
        : host(front_end), recorder(route_recorder), board(layers, plane_net_codes)
    {
    }
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    SrHost& host;
    SrRecorder& recorder;
    SrBoard board;
    SrProfile profile;
    /// Copper that has yet to be sorted into routes.
    Copper loaded;
    PinRows pin_rows;
    CostRouter cost_router{board, pin_rows, host};
    SrRules rules;
    SrProgress progress;
    /// In seconds; 0 for no timed checkpoints.
    int checkpoint_period = 0;
    std::string temp_path;

    /// Brings the routes and the mapper up to date with what was loaded and with the rules.
    void sr_prepare_pass();

    /// A step that searches starts the checkpoint and compaction clocks, and in the end drops its maps.
    void sr_mark_time();
    void end_searching(bool tried_any);
    /// Sets the costs, the grid and the clearance for a pass over these connections.
    void begin_pass(const RouterPassSettings& pass, CostLimit limit, const Connections& connections,
                    bool may_bend);

    void sr_progress_start(int pass);
    void sr_progress();

    /// Adds a route that makes a missing connection, counts it and draws it.
    void sr_commit_route(int net, std::vector<int> pins, Copper copper);

    void sr_draw_route(const Copper& route, Ink ink);
    void sr_highlight_route(const Copper& route, Ink ink);
    void highlight(const PinPair& pins, Ink ink);
    /// The straight lines between a route's pins.
    void highlight_pins_of(const SrRoute& route, Ink ink);
    void sr_draw_connections(const Connections& connections, Ink ink);

    /// A checkpoint: hands the whole routing state to the recorder.
    void sr_redraw_routes();
    void checkpoint_if_due();
    void compact_if_due(FreeSlots free_slots);

private:
    void map_profile();
    void sr_compact(FreeSlots free_slots);

    Box extents_;
    ObjectRange profile_objects_;
    std::optional<int32_t> mapped_profile_margin_;
    int64_t last_checkpoint_ = 0;
    int64_t last_compaction_ = 0;
};

} // namespace tessel::ripup
