/*
 * Builds the text of two command scripts from the job's settings and the work file paths. The full
 * script sets up saving and status, then adds fanout, routing with cleaning, and the finishing
 * steps that the settings ask for. Both scripts end with the same saving commands, so a manual
 * save writes the same three files as a full run.
 */
#include "routing/specctra/scripts.h"

#include "platform/text.h"

#include <algorithm>

namespace tessel::cct {
namespace {

std::string routing_commands(const CctSettings& settings)
{
    // With no cleaning between them the phases merge into one command: 25 passes in 2 phases give
    // "route 50".
    if (settings.cleaning_passes == 0)
        return strprintf("route %d\n", settings.routing_passes * settings.repeat_phases);

    constexpr int latest_start_pass = 16;
    std::string commands;
    for (int phase = 0; phase < settings.repeat_phases; ++phase) {
        commands += strprintf("route %d", settings.routing_passes);
        // The second number is the pass to go on from, at most 16. Three phases of 5 passes write
        // "route 5", "route 5 6" and "route 5 11"; with 25 passes the second phase's 26 is held at
        // 16.
        if (const int passes_done = phase * settings.routing_passes; passes_done > 0)
            commands += strprintf(" %d", std::min(passes_done + 1, latest_start_pass));
        commands += strprintf("\nclean %d\n", settings.cleaning_passes);
    }
    return commands;
}

std::string saving_commands(const CctWorkFiles& files)
{
    return strprintf("write wire %s\nwrite routes %s\nreport status %s\n", files.wires.c_str(),
                     files.routes.c_str(), files.status.c_str());
}

} // namespace

std::string command_script(const CctSettings& settings, const CctWorkFiles& files)
{
    std::string script = strprintf("# Script file for file %s\n", files.design.c_str());
    script += strprintf("bestsave on %s\n", files.wires.c_str());
    script += strprintf("status_file %s\n", files.status.c_str());
    if (settings.fanout_passes != 0)
        script += strprintf("fanout %d\n", settings.fanout_passes);
    if (settings.diagonal_tracks)
        script += "bus diagonal\n";
    script += routing_commands(settings) + "center\n";
    if (settings.spread_tracks)
        script += "spread (extra 5 25)\n";
    if (settings.mitre_tracks)
        script += "miter (slant 50)(bend 50 25)\n";
    return script + saving_commands(files);
}

std::string manual_save_script(const CctWorkFiles& files)
{
    return strprintf("# Script file to save data for file %s\n", files.design.c_str()) +
           saving_commands(files);
}

} // namespace tessel::cct
