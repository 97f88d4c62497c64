// The settings that the routers and the copper fill keep in a job. Lengths are in thou.
#pragma once

#include "database/item.h"

#include <array>
#include <cstdint>
#include <string>

namespace tessel {

/// The two-layer grid router.
struct AutorouterSettings {
    int horizontal_layer = 1;
    int vertical_layer = 2;
    int min_clearance = 12;
    int resolution = 50;
    int wrong_way_cost = 4;
    int via_cost = 4;
    int away_cost = 4;
    int time_limit = 30; // Seconds per connection.
    int diagonal_cost = 3;
    int direction_change_cost = 4;
    int edge_clearance = 50;

    bool operator==(const AutorouterSettings&) const = default;
};

struct CopperFillSettings {
    int layer = 1;
    int min_clearance = 12;
    int resolution = 50;
    int track_size_index = 4;
    int edge_clearance = 50;

    bool operator==(const CopperFillSettings&) const = default;
};

/// The rip-up router's steps, in the order in which they run.
enum class RouterStep {
    power_pattern,
    power_cost,
    power_rip_retry,
    signal_memory,
    signal_cost,
    signal_rip_retry,
    interim_optimise,
    final_optimise,
};
constexpr int router_step_count = 8;

struct RouterStepSettings {
    bool enabled = true;
    int start_pass = 1; // From 1.
    int pass_count = 1;

    bool operator==(const RouterStepSettings&) const = default;
};

/// One pass of a cost, rip-retry or optimise step.
struct RouterPassSettings {
    static constexpr int allow_necking = 1; // Bits of `neck_and_bend`.
    static constexpr int allow_bending = 2;

    int direction_change_cost = 0;
    int away_cost = 0;
    int wrong_way_cost = 0;
    int diagonal_cost = 0;
    int via_cost = 0;
    int max_route_cost = 0;
    int max_violations = 0;
    int max_ripup_depth = 0;
    int pitch = 0;
    int major_overshoot = 0;
    int minor_overshoot = 0;
    int optimise_order = 0; // 0 short to long, 1 long to short, 2 and 3 alternating from either.
    int gravity_distance = 0;
    int gravity_strength = 0;
    bool rip_fixed_routes = false;
    int neck_and_bend = 0;
    /// Words of the stored record that no step reads (5, 9, 18 and 19), kept as read.
    std::array<int, 4> unused_words{};

    bool operator==(const RouterPassSettings&) const = default;
};

struct PowerPatternSettings {
    int min_bus_spacing = 200;
    int bus_to_pin_spacing = 75;
    int off_bus_capture = 200;
    bool fix_routes = true;
    /// The rest of its row in the table of pass records, which the step doesn't read, kept as read.
    std::array<int, 16> unused_words{};

    bool operator==(const PowerPatternSettings&) const = default;
};

struct SignalMemorySettings {
    int pitch = 50;
    bool fix_routes = false;
    /// The rest of its row, as for `PowerPatternSettings`.
    std::array<int, 18> unused_words{};

    bool operator==(const SignalMemorySettings&) const = default;
};

enum class RoutingDirection { any, horizontal, vertical };

/// Entry k belongs to the k-th signal copper layer among the artwork layers 1 to 15.
struct RoutingLayerSettings {
    RoutingDirection direction = RoutingDirection::any;
    bool enabled = false;

    bool operator==(const RoutingLayerSettings&) const = default;
};
constexpr int routing_layer_count = 6;

/// The rip-up router. A fresh record holds the factory defaults.
struct RouterParameters {
    RouterParameters();

    std::array<RouterStepSettings, router_step_count> steps;
    int min_clearance = 10;
    int necked_clearance = 10;
    int profile_clearance = 50;
    int loop_count = 0;
    int necked_signal_size_index = 2;
    int necked_power_size_index = 7;
    std::array<int, 2> reserved{1, 0};
    PowerPatternSettings power_pattern;
    SignalMemorySettings signal_memory;
    /// Per step, its pass records: none for the two steps above, six for the signal cost step and
    /// three for the others. The last record serves all further passes.
    std::array<std::vector<RouterPassSettings>, router_step_count> pass_records;
    std::array<RoutingLayerSettings, routing_layer_count> layers;

    RouterStepSettings& step(RouterStep which) { return steps[static_cast<int>(which)]; }
    const RouterStepSettings& step(RouterStep which) const { return steps[static_cast<int>(which)]; }
    std::vector<RouterPassSettings>& passes(RouterStep which)
    {
        return pass_records[static_cast<int>(which)];
    }
    const std::vector<RouterPassSettings>& passes(RouterStep which) const
    {
        return pass_records[static_cast<int>(which)];
    }
    /// The record for pass `pass` (from 0, counted from the start pass) of a step that has records.
    const RouterPassSettings& pass_settings(RouterStep which, int pass) const;

    bool operator==(const RouterParameters&) const = default;
};

inline RouterParameters sr_default_parameters()
{
    return {};
}

/// Bytes kept beside a record only to be written back. They never make two records differ, since the
/// fields say what the record means.
struct KeptBytes {
    std::string bytes;

    bool operator==(const KeptBytes& /*other*/) const { return true; }
};

enum class CctLayerStrategy : uint8_t { disabled, horizontal, vertical, either };

/// The interface to the external router. A fresh record is empty, and not `valid`.
struct CctSettings {
    bool valid = false;
    std::array<CctLayerStrategy, layer_count> strategies{}; // Entry 0 is not used.
    bool off_grid = false;
    bool diagonal_tracks = false;
    bool spread_tracks = false;
    bool mitre_tracks = false;
    int edge_clearance = 0;
    int track_clearance = 0;
    int fanout_passes = 0;
    int routing_passes = 0;
    int cleaning_passes = 0;
    int repeat_phases = 0;
    int via_grid = 0;
    int tracking_grid = 0;
    int max_pins = 0; // -1 for unrestricted.
    int max_signal_layers = 0;
    bool dfm_option = false;
    std::string work_file_name;
    std::string manual_save_name;
    /// The record as the job's file held it, or empty. The file keeps the record as it stands, so what the
    /// fields above don't hold (a spare word, the bytes after a name, a switch stored as 2) goes back as
    /// read.
    KeptBytes stored;

    bool operator==(const CctSettings&) const = default;
};

} // namespace tessel
