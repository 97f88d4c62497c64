// The program's settings: where its master and settings files are, and a few options.
// Every call reads the profile anew, so System Setup takes effect at the next use.
#pragma once

#include "platform/result.h"

#include <string>
#include <string_view>

namespace tessel {

inline constexpr std::string_view config_section = "Config";
/// What the user chose last: folders, the file filter, the units.
inline constexpr std::string_view session_section = "Session";

namespace config_key {
inline constexpr std::string_view vector_font = "vector_font";
inline constexpr std::string_view colour_defs = "colour_defs";
inline constexpr std::string_view master_spc = "master_spc";
inline constexpr std::string_view master_outlines = "master_outlines";
inline constexpr std::string_view dcodes_data = "dcodes_data";
inline constexpr std::string_view penplot_data = "penplot_data";
inline constexpr std::string_view dxfio_data = "dxfio_data";
inline constexpr std::string_view futurenet_data = "futurenet_data";
inline constexpr std::string_view gerberin_data = "gerberin_data";
inline constexpr std::string_view master_devicelibs_dir = "master_devicelibs_dir";
inline constexpr std::string_view circuit_macro_dir = "circuit_macro_dir";
inline constexpr std::string_view cctrouter_installed = "cctrouter_installed";
inline constexpr std::string_view reverse_printed_arcs = "reverse_printed_arcs";
inline constexpr std::string_view thinline_printwidth = "thinline_printwidth";
} // namespace config_key

namespace session_key {
inline constexpr std::string_view opendir = "opendir";
inline constexpr std::string_view openfilter = "openfilter";
inline constexpr std::string_view units = "Units";
} // namespace session_key

/// Gives every empty key its default below the installation folder, and the job the remembered units.
void cfg_write_defaults();

/// Switches the job's units and remembers them for the next run.
void cfg_set_units(bool metric);

enum class PathNeed { must_exist, may_be_absent };

/// A path of the Config section. Window code shows a failure with `path_or_complain` (shell/config_paths.h).
Result<std::string> cfg_config_path(std::string_view key, PathNeed need);

Result<std::string> cfg_master_spc();
Result<std::string> cfg_master_outlines();
Result<std::string> cfg_master_devicelibs_dir();

/// The circuit macro folder, or a file in it: the one of that name in any case, else the name as given.
Result<std::string> cfg_circuit_macro_path(std::string_view file_name = {});

/// These files need not exist yet.
Result<std::string> cfg_dcodes_data();
Result<std::string> cfg_futurenet_data();
Result<std::string> cfg_gerberin_data();
Result<std::string> cfg_penplot_data();
Result<std::string> cfg_dxfio_data();

bool cfg_cctrouter_installed();
bool cfg_reverse_printed_arcs();
/// In thou.
int cfg_thinline_printwidth();

/// The suite's private ini file, which names the drawing font.
std::string cfg_ini_file_path();

} // namespace tessel
