// Gathers the engine's checkpoints as records of the routes exchange file.
#pragma once

#include "routing/ripup/exchange/board_file.h"
#include "routing/ripup/exchange/layer_plan.h"
#include "routing/ripup/exchange/routes_file.h"

#include <functional>

namespace tessel::ripup {

/// By power plane, the code of its net; 0 when the wiring list has no such net.
std::vector<int> plane_net_codes(const LayerPlan& plan, const BoardFile& board);

class CheckpointRecorder : public SrRecorder {
public:
    /// `write` is given each checkpoint when it is complete.
    CheckpointRecorder(const LayerPlan& plan, const BoardFile& board, const SizesTable& sizes,
                       std::function<void(const RoutesFile&)> write)
        : plan_(plan), board_(board), sizes_(sizes), write_(std::move(write))
    {
    }

    void sr_cb_checkpoint_begin() override;
    void sr_cb_track(int net_code, const SrTrack& track) override;
    void sr_cb_via(int net_code, const SrVia& via) override;
    void sr_cb_connection(int net_code, int32_t width, Point from, Point to) override;
    void sr_cb_plane_mark(PlaneMark mark, int plane, Point at, std::optional<int> pinstack) override;
    void sr_cb_checkpoint_end() override;

private:
    const LayerPlan& plan_;
    const BoardFile& board_;
    const SizesTable& sizes_;
    std::function<void(const RoutesFile&)> write_;
    std::vector<int> plane_net_codes_;
    RoutesFile routes_;
};

} // namespace tessel::ripup
