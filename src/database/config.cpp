/*
 * Reads the program's settings from the stored profile and turns them into paths, flags and
 * numbers. The path getters all go through cfg_config_path, which returns either the path or a
 * message fit to show, and differ only in the key and in whether the file must exist. The chosen
 * units live in two places, the profile and the job's metric flag: cfg_set_units changes both, and
 * cfg_write_defaults brings the job into line with the profile.
 */
#include "database/config.h"

#include "database/job.h"
#include "platform/files.h"
#include "platform/installation.h"
#include "platform/settings.h"
#include "platform/text.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tessel {
namespace {

struct DefaultPath {
    std::string_view section;
    std::string_view key;
    std::string_view below_install_folder;
};

// The paths in the last column are relative; cfg_write_defaults joins them to the installation
// folder.
constexpr DefaultPath default_paths[] = {
    {config_section, config_key::vector_font, "Data/vfont.vff"},
    {config_section, config_key::colour_defs, "Data/coldefs.txt"},
    {config_section, config_key::master_spc, "Wint2Masters/master.spc"},
    {config_section, config_key::master_outlines, "Wint2Masters/master.olb"},
    {config_section, config_key::dcodes_data, "Data/dcodes.txt"},
    {config_section, config_key::penplot_data, "Data/plotter.txt"},
    {config_section, config_key::dxfio_data, "Data/dxfparams.txt"},
    {config_section, config_key::futurenet_data, "Data/future.dat"},
    {config_section, config_key::gerberin_data, "Data/gerber.txt"},
    {config_section, config_key::master_devicelibs_dir, "Wint2Masters"},
    {config_section, config_key::circuit_macro_dir, "Wint2Masters"},
    {session_section, session_key::opendir, "SampleDesigns"},
};

constexpr std::string_view design_file_filter = "2";
constexpr std::string_view inches = "IN";
constexpr std::string_view millimetres = "MM";

void fill_if_empty(std::string_view section, std::string_view key, std::string_view value)
{
    // A key that is present but empty counts as missing, while a value that is already there is
    // kept.
    if (settings_get(section, key).empty())
        settings_set(section, key, value);
}

bool option_is_on(std::string_view key)
{
    // The match is exact, so a missing key, "yes" or "1" all mean off.
    return settings_get(config_section, key) == "Yes";
}

} // namespace

void cfg_write_defaults()
{
    for (const DefaultPath& row : default_paths)
        fill_if_empty(row.section, row.key, join_path(install_folder(), row.below_install_folder));
    fill_if_empty(session_section, session_key::openfilter, design_file_filter);
    // Any remembered value other than exactly "IN" makes the job metric.
    job().metric = settings_get(session_section, session_key::units, inches) != inches;
}

void cfg_set_units(bool metric)
{
    job().metric = metric;
    settings_set(session_section, session_key::units, metric ? millimetres : inches);
}

Result<std::string> cfg_config_path(std::string_view key, PathNeed need)
{
    // A string_view need not end in a zero byte, which the %s below relies on, hence the copy.
    const std::string name{key};
    const std::string path = settings_get(config_section, key);
    if (path.empty())
        return Failure{strprintf("No %s path found in .ini file", name.c_str())};
    // F_OK asks only whether the path exists, not whether it can be read or is of the right sort.
    // The message takes the reason from errno, so no other system call may come between the two.
    if (need == PathNeed::must_exist && ::access(path.c_str(), F_OK) != 0)
        return Failure{strprintf("Bad %s path in .ini file\n%s\n%s\n", name.c_str(), path.c_str(),
                                 std::strerror(errno))};
    return path;
}

Result<std::string> cfg_master_spc()
{
    return cfg_config_path(config_key::master_spc, PathNeed::must_exist);
}

Result<std::string> cfg_master_outlines()
{
    return cfg_config_path(config_key::master_outlines, PathNeed::must_exist);
}

Result<std::string> cfg_master_devicelibs_dir()
{
    return cfg_config_path(config_key::master_devicelibs_dir, PathNeed::must_exist);
}

Result<std::string> cfg_circuit_macro_path(std::string_view file_name)
{
    const auto folder = cfg_config_path(config_key::circuit_macro_dir, PathNeed::must_exist);
    // An empty file name asks for the folder itself, and a failure to find the folder is passed on
    // unchanged.
    if (!folder || file_name.empty())
        return folder;
    // Only the folder has been checked: when no file matches, the joined path that comes back
    // names a file that wasn't found.
    return find_file_ignoring_case(*folder, file_name).value_or(join_path(*folder, file_name));
}

Result<std::string> cfg_dcodes_data()
{
    // A missing file is accepted here, but an empty setting still fails.
    return cfg_config_path(config_key::dcodes_data, PathNeed::may_be_absent);
}

Result<std::string> cfg_futurenet_data()
{
    return cfg_config_path(config_key::futurenet_data, PathNeed::may_be_absent);
}

Result<std::string> cfg_gerberin_data()
{
    return cfg_config_path(config_key::gerberin_data, PathNeed::may_be_absent);
}

Result<std::string> cfg_penplot_data()
{
    return cfg_config_path(config_key::penplot_data, PathNeed::may_be_absent);
}

Result<std::string> cfg_dxfio_data()
{
    return cfg_config_path(config_key::dxfio_data, PathNeed::may_be_absent);
}

bool cfg_cctrouter_installed()
{
    return option_is_on(config_key::cctrouter_installed);
}

bool cfg_reverse_printed_arcs()
{
    return option_is_on(config_key::reverse_printed_arcs);
}

int cfg_thinline_printwidth()
{
    constexpr int usual_width = 10;
    // Text that doesn't parse as a number gives the usual width too.
    return parse_int(settings_get(config_section, config_key::thinline_printwidth)).value_or(usual_width);
}

std::string cfg_ini_file_path()
{
    // When the variable is set, its text is used as it stands, with no folder added and no check
    // that the file exists.
    const char* named = std::getenv("KADT3INI");
    return named ? named : join_path(configuration_folder(), "KADMOOR.INI");
}

} // namespace tessel
