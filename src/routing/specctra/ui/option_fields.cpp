/*
 * Lays out the router options of a job as form fields: three groups side by side, then a grid of
 * layer strategies, then the file names. The fields work on the caller's settings, and some of
 * their callbacks keep references into them, so the settings must outlive the form. The job
 * parameters decide which layers offer a choice of strategy.
 */
#include "routing/specctra/ui/option_fields.h"

#include "routing/specctra/options.h"

namespace tessel {
namespace {

void add_routing_options(Form group, CctSettings& settings)
{
    const std::vector<std::string> no_yes{"No", "Yes"};
    // Captured by reference, so the condition sees a router capability that changes after the form
    // is built.
    const auto has_dfm = [&settings] { return settings.dfm_option; };
    group.choice("Off grid", settings.off_grid, no_yes);
    group.choice("45 degree angles", settings.diagonal_tracks, no_yes);
    group.choice("Spread tracks", settings.spread_tracks, no_yes).enabled_when(has_dfm);
    group.choice("Mitre tracks", settings.mitre_tracks, no_yes).enabled_when(has_dfm);
}

void add_clearances(Form group, CctSettings& settings)
{
    // The rule for metric display is constantly false, which keeps these fields in inches as the
    // group's title says.
    const LengthRules inches{.min = 1, .max = 10'000, .metric = [] { return false; }};
    group.length("Edge clearance", settings.edge_clearance, inches);
    group.length("Track clearance", settings.track_clearance, inches);
    group.length("Via grid", settings.via_grid, inches);
    group.length("Tracking grid", settings.tracking_grid, inches);
}

void add_pass_counts(Form group, CctSettings& settings)
{
    constexpr int most = 999;
    group.integer("Fanout passes", settings.fanout_passes, 0, most);
    group.integer("Routing passes", settings.routing_passes, 0, most);
    group.integer("Cleaning passes", settings.cleaning_passes, 0, most);
    group.integer("Repeat phases", settings.repeat_phases, 0, most);
}

void add_strategies(Form grid, CctSettings& settings, const JobParameters& parameters)
{
    for (int layer = top_layer; layer < layer_count; ++layer) {
        CctLayerStrategy& strategy = settings.strategies[layer];
        const std::string label = std::to_string(layer);
        if (const auto use = cct_reserved_layer_name(parameters, layer)) {
            // A reserved layer shows its reserved name as the only choice. Reading gives 0, the
            // index of that one entry, and a write through the binding stores disabled whatever
            // index it is given.
            const Binding<int> always_disabled{[] { return 0; },
                                               [&strategy](int) { strategy = CctLayerStrategy::disabled; }};
            grid.choice(label, always_disabled, {*use}).enable(false);
        } else {
            grid.choice(label, strategy, {"Disabled", "Horizontal", "Vertical", "Either"});
        }
    }
}

void add_file_names(Form line, CctSettings& settings)
{
    constexpr int work_name_length = 8;
    constexpr int save_name_length = 12;
    // Only the part before the first dot is kept, because the work files get their own extensions:
    // "board.v2" becomes "board". A name without a dot stays whole, and ".dsn" becomes empty,
    // which cct_work_files refuses.
    line.text("Work Filenames", settings.work_file_name, work_name_length)
        .adjust([](const std::string& name) { return name.substr(0, name.find('.')); });
    line.text("Manual Save Filename", settings.manual_save_name, save_name_length);
}

} // namespace

void cct_add_option_fields(Form form, CctSettings& settings, const JobParameters& parameters)
{
    constexpr int layers_per_line = 5;
    Form top = form.across();
    add_routing_options(top.group("Routing options"), settings);
    add_clearances(top.group("Clearances && Grids (inches)"), settings);
    add_pass_counts(top.group("Pass Counts"), settings);
    add_strategies(form.group("Layer Routing Strategy").grid(layers_per_line), settings, parameters);
    add_file_names(form.across(), settings);
}

} // namespace tessel
