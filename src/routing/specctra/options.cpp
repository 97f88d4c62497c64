/*
 * Supplies a job's router options from built-in values or from a defaults file in the work folder,
 * and fits them to the installed router. The file holds a magic word, a length and the options in
 * the form the job codec uses. Loading replaces the whole settings, capability included, so
 * cct_apply_capability belongs after it.
 */
#include "routing/specctra/options.h"

#include "database/files/data_set_codecs.h"
#include "platform/files.h"

namespace tessel {
namespace {

constexpr std::string_view defaults_file_name = "cctdef.t2";
constexpr std::string_view defaults_magic = "tessel2cctdeflts";
// Stored in the file and compared on loading, so files written with another cct_settings_size are
// refused.
constexpr int defaults_length = cct_settings_size;

std::string defaults_path(const CctInstallation& installation)
{
    // An existing file is found whatever the case of its name; otherwise this is the path at which
    // saving creates it.
    return find_file_ignoring_case(installation.work_folder, defaults_file_name)
        .value_or(join_path(installation.work_folder, defaults_file_name));
}

} // namespace

CctSettings cct_factory_defaults()
{
    CctSettings settings{.valid = true,
                         .off_grid = true,
                         .diagonal_tracks = true,
                         .edge_clearance = 25,
                         .track_clearance = 12,
                         .fanout_passes = 5,
                         .routing_passes = 50,
                         .cleaning_passes = 2,
                         .repeat_phases = 2,
                         .via_grid = 50,
                         .tracking_grid = 25,
                         .work_file_name = "tessel2",
                         .manual_save_name = "t2save.do"};
    // The outer layers start with crossing directions; the others keep the default strategy.
    settings.strategies[top_layer] = CctLayerStrategy::horizontal;
    settings.strategies[bottom_layer] = CctLayerStrategy::vertical;
    return settings;
}

Result<> cct_load_defaults(CctSettings& settings, const CctInstallation& installation)
{
    const std::string path = defaults_path(installation);
    const auto bytes = read_file(path);
    if (!bytes)
        return Failure{path + "\n" + bytes.reason()};
    ByteCursor file{*bytes};
    // The checks read on through the file, so their order is the order of its fields. Bytes after
    // the options are ignored.
    if (file.get_bytes(defaults_magic.size()) != defaults_magic || file.get_i32() != defaults_length ||
        file.remaining() < defaults_length)
        return Failure{path + "\nThis is not a complete defaults file"};
    ByteCursor body = file.get_cursor(defaults_length);
    settings = job_read_cct(body);
    settings.valid = true;
    return {};
}

Result<> cct_save_defaults(const CctSettings& settings, const CctInstallation& installation)
{
    BlockWriter file;
    file.put_bytes(defaults_magic);
    // Written ahead and not measured, so job_write_cct has to put this many bytes.
    file.put_i32(defaults_length);
    job_write_cct(file, settings);
    const std::string path = defaults_path(installation);
    if (const auto saved = file.save(path); !saved)
        return Failure{path + "\n" + saved.reason()};
    return {};
}

void cct_apply_capability(CctSettings& settings, const CctInstallation& installation)
{
    settings.max_pins = installation.max_pins;
    settings.max_signal_layers = installation.max_signal_layers;
    settings.dfm_option = installation.dfm_option;
    // With the option present, the job's own choices stand.
    if (!installation.dfm_option)
        settings.spread_tracks = settings.mitre_tracks = false;
}

std::optional<std::string> cct_reserved_layer_name(const JobParameters& parameters, int layer)
{
    // Outer layers have no reserved name, whatever their plane entry says.
    if (layer < first_inner_layer)
        return std::nullopt;
    if (is_power_plane(parameters.planes[layer]))
        return plane_name(parameters, layer);
    if (parameters.planes[layer] == plane_silk_screen)
        return "Silk Screen";
    return std::nullopt;
}

} // namespace tessel
