/*
 * Checks the open job, writes the design file and scripts for the external router, and later reads
 * its routes back into the job. Both directions stop at the first Failure, while lesser trouble
 * goes into the report and lets the work go on. Export can change the job's router settings;
 * import replaces its sizes and layers together, or neither.
 */
#include "routing/specctra/exchange.h"

#include "database/checkout.h"
#include "database/job.h"
#include "platform/files.h"
#include "routing/specctra/design_sections.h"
#include "routing/specctra/routes_reader.h"
#include "routing/specctra/scripts.h"

namespace tessel {
namespace {

constexpr const char* no_profile = "No profile data";

Result<> write_work_file(const std::string& path, std::string_view text)
{
    // The path goes before the reason, so the user can tell which of the files failed.
    if (const auto written = write_file(path, text); !written)
        return Failure{path + "\n" + written.reason()};
    return {};
}

Result<> write_scripts(CctSettings& settings, const CctWorkFiles& files)
{
    // Raises the counts in the caller's settings, which cct_export takes from the job itself: a 0
    // becomes 1 there and stays so after the export.
    settings.routing_passes = std::max(settings.routing_passes, 1);
    settings.repeat_phases = std::max(settings.repeat_phases, 1);
    if (const auto written = write_work_file(files.script, cct::command_script(settings, files)); !written)
        return written;
    return write_work_file(files.manual_save_script, cct::manual_save_script(files));
}

} // namespace

Result<> cct_export(const CctWorkFiles& files, std::string_view version, CctReport& report)
{
    // This check and the next come before any writing, so a job that fails them leaves the work
    // files as they were.
    const auto routing_layers = std::ranges::count_if(
        cct::layer_stack, [](int layer) { return cct::is_routing_layer(job(), layer); });
    if (routing_layers > job().cct.max_signal_layers)
        return Failure{"Too many layers selected for this router type"};
    if (job().profile.empty())
        return Failure{no_profile};

    const std::string design = cct::design_file_text(job(), job_display_name(), version, report);
    // The report isn't consulted here: the file is written even if the sections have added errors
    // to it.
    if (const auto written = write_work_file(files.design, design); !written)
        return written;
    report.phase("Writing .do files");
    if (const auto written = write_scripts(job().cct, files); !written)
        return written;
    report.phase("FINISHED");
    return {};
}

Result<> cct_import(const CctWorkFiles& files, std::string_view version, CctReport& report)
{
    if (job().profile.empty())
        return Failure{no_profile};
    const auto text = read_file(files.routes);
    if (!text)
        return Failure{files.routes + "\n" + text.reason()};

    if (const auto routed = cct::rou_read(*text, job(), version, report)) {
        // Items refer to their width by an index into the sizes, so the table has to come in along
        // with the layers that were read with it.
        job_parameters().sizes = routed->sizes;
        job_checkin_layers(routed->layers);
    } else {
        // The job is left as it was, yet the call still returns success; the caller learns of this
        // from the report.
        report.warning("Artwork has not been changed");
    }
    report.phase("FINISHED");
    return {};
}

} // namespace tessel
