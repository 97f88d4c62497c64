/*
 * Ties the name of each target to the function that runs it, in one table that the command line is
 * matched against.
 */
#include "fuzz/targets.h"

namespace tessel::fuzz {

std::span<const Target> targets()
{
    // Static, because the caller gets only a view, and main.cpp keeps a pointer to one entry for
    // the whole run.
    static constexpr Target table[] = {
        {"design_file", design_file},
        {"routing", routing},
        {"predecessor_job", predecessor_job},
        {"master_parameters", master_parameters},
        {"outline_library", outline_library},
        {"device_library", device_library},
        {"macro", macro},
        {"font", font},
        {"colours", colours},
        {"user_profile", user_profile},
        {"photoplot_settings", photoplot_settings},
        {"penplot_settings", penplot_settings},
        {"futurenet_settings", futurenet_settings},
        {"futurenet_pin_list", futurenet_pin_list},
        {"gerber", gerber},
        {"gerber_settings", gerber_settings},
        {"dxf", dxf},
        {"dxf_settings", dxf_settings},
        {"specctra_routes", specctra_routes},
        {"specctra_defaults", specctra_defaults},
    };
    return table;
}

} // namespace tessel::fuzz
