/*
 * Decides which parameter changes count as edits to a job, and builds the parameters of a new one.
 * Comparison works on copies with the passing view state blanked out, so the caller's values stay
 * as they are.
 */
#include "database/parameters.h"

#include <algorithm>

namespace tessel {

namespace {

constexpr int new_user_grid_pitch = 500;
constexpr int new_home_zoom = 4;
constexpr int new_signal_size_index = 4;
constexpr int new_power_size_index = 11;

// A field reset here can change without making the job count as modified: views, grid mode and
// board points. A new parameter takes part in the comparison unless it is added to this list.
JobParameters worth_saving(JobParameters parameters)
{
    parameters.artwork_view = parameters.placement_view = parameters.home_view = {};
    parameters.grid_mode = GridMode::unset;
    parameters.board_points.clear();
    return parameters;
}

} // namespace

bool has_power_plane(const PlaneAssignment& planes, int name_index)
{
    return is_power_plane(name_index) && std::ranges::find(planes, name_index) != planes.end();
}

bool par_differs(const JobParameters& a, const JobParameters& b)
{
    return worth_saving(a) != worth_saving(b);
}

JobParameters par_builtin_defaults(JobParameters master)
{
    // Starts from the master, so whatever is not reset below keeps the master's value, the part
    // prefixes for instance.
    JobParameters fresh = std::move(master);
    fresh.size_usage = {};
    fresh.power_names = {};
    fresh.planes.fill(plane_signal_copper);
    // The right side is built in full before it is assigned, so power_bias still reads the
    // master's value and is the one digitiser setting carried over.
    fresh.digitiser = {.tracks = DigitiserTracks::signal_and_power,
                       .routing = DigitiserRouting::automatic,
                       .scope = DigitiserScope::all_nets,
                       .horizontal_layer = top_layer,
                       .vertical_layer = bottom_layer,
                       .power_bias = fresh.digitiser.power_bias};
    fresh.signal_size_index = new_signal_size_index;
    fresh.power_size_index = new_power_size_index;
    fresh.artwork_view_saved = fresh.placement_view_saved = false;
    fresh.other_view_flags = 0;
    fresh.home_view = {.zoom = new_home_zoom};
    fresh.user_grid = {UserGrid::not_chosen, new_user_grid_pitch, new_user_grid_pitch};
    fresh.display = {.lines_at_width = true,
                     .part_labels = true,
                     .drill_holes = true,
                     .xy_readout = true,
                     .part_pads = true,
                     .show_signals = true,
                     .show_power = true};
    fresh.other_display_flags = 0;
    fresh.auto_45 = true;
    for (LayerColour& layer : fresh.layer_colours)
        layer.visible = true;
    fresh.reserved = 0;
    fresh.board_points.clear();
    return fresh;
}

} // namespace tessel
