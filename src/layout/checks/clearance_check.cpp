/*
 * Prepares a copy of the job's layers, checks that the power planes can be traced, and then runs
 * the tracer on that copy. Gap flags and trace data are cleared before anything can fail, so a
 * failed run leaves no results of an earlier one.
 */
#include "layout/checks/clearance_check.h"

#include "database/checkout.h"
#include "database/job.h"
#include "layout/checks/flags.h"
#include "layout/checks/plane_contacts.h"
#include "layout/checks/tracer.h"

namespace tessel {
namespace {

void chk_convert_plane_pads(ArtworkLayers& layers, const AskUser& ask)
{
    bool converted = false;
    for (int layer = 0; layer < layer_count; ++layer) {
        if (!chk_is_checked_layer(job_parameters().planes, layer))
            continue;
        for (Item& item : layers[layer]) {
            // The pads are converted in the working copy before the question is asked, so the
            // check treats them as round whatever the answer. Only a yes writes the layers back to
            // the job.
            if (is_plane_pad(item.kind)) {
                item.kind = ItemKind::round_pad;
                converted = true;
            }
        }
    }
    if (converted && ask({UserQuestion::Kind::yes_no_warning, "Artcheck Warning",
                          "Heat-Relief and/or Antipad features have been found\n"
                          "on non-powerplane layers of your artwork.\n\n"
                          "These pads will be checked as if they were round pads,\n\n"
                          "Shall I permanently convert these features to round pad type ?"}))
        job_checkin_layers(layers);
}

} // namespace

Result<> chk_clearance_check(int clearance, const AskUser& ask, CheckProgress& progress)
{
    chk_delete_error_flags(ErrorFlagCode::gap);
    job().trace_data.reset();
    ArtworkLayers layers = job().layers;
    chk_convert_plane_pads(layers, ask);
    // The precheck sees the drilled layer after conversion, and its text becomes the failure
    // report. An empty text means that tracing can go ahead.
    if (std::string errors = chk_plane_precheck(layers[drilled_layer], job_parameters(), job().metric);
        !errors.empty())
        return Failure{std::move(errors)};
    job().trace_data = chk_run_tracer(layers, job_parameters(), clearance, job().flags, progress);
    return {};
}

} // namespace tessel
