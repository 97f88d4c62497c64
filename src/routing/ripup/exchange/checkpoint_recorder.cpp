/*
 * Builds one `RoutesFile` per checkpoint: the begin call empties the records, the calls after it
 * append to them, and the end call sorts the tracks and hands the whole to `write_`.
 */
#include "routing/ripup/exchange/checkpoint_recorder.h"

namespace tessel::ripup {

std::vector<int> plane_net_codes(const LayerPlan& plan, const BoardFile& board)
{
    std::vector<int> codes;
    for (const int layer : plan.plane_layers)
        codes.push_back(board.power_net_codes[plan.uses[layer] - first_power_name_index]);
    return codes;
}

void CheckpointRecorder::sr_cb_checkpoint_begin()
{
    routes_ = {};
    // Must precede the plane marks, which look up their net code here by plane.
    plane_net_codes_ = plane_net_codes(plan_, board_);
}

void CheckpointRecorder::sr_cb_track(int net_code, const SrTrack& track)
{
    routes_.tracks.push_back({plan_.artwork_layer_of(track.layer), track.hold != Hold::loose, track.width,
                              net_code, track.points});
}

void CheckpointRecorder::sr_cb_via(int net_code, const SrVia& via)
{
    routes_.vias.push_back({via.fixed, via.at, net_code});
}

void CheckpointRecorder::sr_cb_connection(int net_code, int32_t width, Point from, Point to)
{
    routes_.connections.push_back({.width = width, .net_code = net_code, .points = {from, to}});
}

void CheckpointRecorder::sr_cb_plane_mark(PlaneMark mark, int plane, Point at, std::optional<int> pinstack)
{
    // `pinstack` indexes the padstacks from 0, unlike `BoardPin::padstack`. Without one, the mark
    // takes the via's drill.
    const int size_index = pinstack ? board_.padstacks[*pinstack].style.size_index : via_size_index;
    routes_.marks.push_back(
        {mark, at, plan_.plane_layers[plane], sizes_[size_index].drill / 2, plane_net_codes_[plane]});
}

void CheckpointRecorder::sr_cb_checkpoint_end()
{
    // Stable, so that tracks of one layer keep the order in which they came.
    std::ranges::stable_sort(routes_.tracks, {}, &TrackRecord::layer);
    write_(routes_);
}

} // namespace tessel::ripup
