// The job parameters: the tables and choices that are saved with a job and that a new job takes
// from the master parameters file.
#pragma once

#include "database/nets.h"
#include "database/part_ref.h"
#include "database/print_settings.h"
#include "database/router_settings.h"
#include "database/sizes.h"

#include <optional>

namespace tessel {

/// Per layer: one of the three codes below, or the name index of the power net whose plane it is.
using PlaneAssignment = std::array<int, layer_count>;
constexpr int plane_drilled_pads = 0;
constexpr int plane_signal_copper = 1;
constexpr int plane_silk_screen = 2;
constexpr bool is_power_plane(int plane_code)
{
    return is_power_name_index(plane_code);
}

/// Whether some layer is the plane of the net with this name index.
bool has_power_plane(const PlaneAssignment& planes, int name_index);

struct SavedView {
    Point origin{};
    int zoom = 0;

    bool operator==(const SavedView&) const = default;
};

enum class GridMode { unset, inch_autopitch, metric_autopitch, fixed_tenth_inch, fixed_millimetre, user };

struct UserGrid {
    static constexpr int inches = 0;
    static constexpr int millimetres = 1;
    static constexpr int not_chosen = 5;

    int units = inches;
    int pitch_x = 0; // Thou, or thousandths of a millimetre.
    int pitch_y = 0;

    bool is_metric() const { return units == millimetres; }
    bool is_chosen() const { return units <= millimetres; }
    bool operator==(const UserGrid&) const = default;
};

struct SavedDisplayFlags {
    bool lines_at_width = false;
    bool part_labels = false;
    bool drill_holes = false;
    bool xy_readout = false;
    bool part_pads = false;
    bool show_signals = false; // The last three belong to part placement.
    bool show_power = false;
    bool show_fixed = false;

    bool operator==(const SavedDisplayFlags&) const = default;
};

enum class DigitiserTracks { unset, signal, power, signal_and_power };
enum class DigitiserRouting { unset, manual, automatic };
enum class DigitiserScope { unset, all_nets, remaining_nets, named_net };
enum class PowerTrackBias { unbiased, horizontal, vertical };

struct DigitiserSettings {
    DigitiserTracks tracks = DigitiserTracks::unset;
    DigitiserRouting routing = DigitiserRouting::unset;
    DigitiserScope scope = DigitiserScope::unset;
    int horizontal_layer = 0;
    int vertical_layer = 0;
    PowerTrackBias power_bias = PowerTrackBias::unbiased;

    bool operator==(const DigitiserSettings&) const = default;
};

struct LayerColour {
    int colour = 0;
    bool visible = false;

    bool operator==(const LayerColour&) const = default;
};

enum class DrillFormat { excellon, sieb_meyer };

/// A fresh record is zero but for the five settings records at its end, which hold their defaults.
struct JobParameters {
    PartPrefixTable prefixes{};
    SizesTable sizes{};
    SizeUsage size_usage{};
    HeatReliefTable heat_reliefs{};
    PowerNames power_names{};
    PlaneAssignment planes{};

    DigitiserSettings digitiser{};
    int signal_size_index = 0; // The track widths of the digitiser and the routers.
    int power_size_index = 0;

    bool artwork_view_saved = false;
    bool placement_view_saved = false;
    int other_view_flags = 0; ///< The bits of the stored word above those two, which go back as read.
    SavedView artwork_view{};
    SavedView placement_view{};
    SavedView home_view{};
    GridMode grid_mode = GridMode::unset;
    UserGrid user_grid{};
    SavedDisplayFlags display{};
    int other_display_flags = 0; ///< The bits of the stored word above those eight, which go back as read.
    bool auto_45 = false;

    std::array<LayerColour, layer_count> layer_colours{};
    int router_track_colour = 0; // Also that of unrouted connections.
    int fixed_track_colour = 0;
    /// Eight colour types, the maximum number of dynamic links, and a spare.
    std::array<uint8_t, 10> placement_colours{};

    bool drill_metric = false;
    DrillFormat drill_format = DrillFormat::excellon;
    uint8_t reserved = 0;
    std::vector<Point> board_points{}; // The board of a predecessor job; never saved.

    ArtworkPrintSettings artwork_print{};
    CircuitPrintSettings circuit_print{};
    AutorouterSettings autorouter{};
    RouterParameters router{};
    CopperFillSettings copper_fill{};

    bool operator==(const JobParameters&) const = default;
};

/// The power name of the plane on this layer; empty when the layer is no plane.
inline std::string plane_name(const JobParameters& parameters, int layer)
{
    const int code = parameters.planes[layer];
    return is_power_plane(code) ? parameters.power_names[code - first_power_name_index] : std::string{};
}

inline JobParameters par_defaults()
{
    return {};
}

/// Whether the difference is worth saving: the views, grid mode and board points don't count.
bool par_differs(const JobParameters& a, const JobParameters& b);

/// The parameters of a new job: those of the master file with the fixed starting values set. The
/// caller then gives the layers the display's colours.
JobParameters par_builtin_defaults(JobParameters master);

} // namespace tessel
