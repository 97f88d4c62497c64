/*
 * Runs the netcode reconstruction from a dialog with a Start button. Each run works on a fresh
 * copy of the job, and a completed run is stored at once, as the dialog has no Ok to wait for. A
 * failed or aborted run drops its copy and leaves the job alone.
 */
#include "layout/netcodes/ui/netcode_module.h"

#include "database/checkout.h"
#include "database/job.h"
#include "graphics/drawing.h"
#include "layout/netcodes/reconstruct.h"
#include "layout/ui/run_dialog.h"
#include "platform/ui/message_box.h"
#include "shell/module_runtime.h"

#include <QPushButton>

namespace tessel {
namespace {

class CNetcodeReconstructDlg : public LayoutRunDialog {
public:
    CNetcodeReconstructDlg() : LayoutRunDialog("Netcode Reconstruction", DialogButtons::close)
    {
        add_run_button(form(), "Start", [this] {
            status(reconstruct() ? "Netcode reconstruct complete" : "Netcode reconstruct failed");
        })->setFocus();
        add_progress_bar();
    }

private:
    bool reconstruct()
    {
        Design design = job();
        const Result<ReconstructEnd> end = anf_reconstruct(design, *this);
        if (!end) {
            show_error(end.reason(), "Netcode reconstruct error");
            return false;
        }
        if (*end == ReconstructEnd::aborted) {
            graf_bell();
            return false;
        }
        // Nets, layers and routes go in together, because all three now use the new numbering and
        // would not match the old one.
        job_checkin_nets(design.nets);
        job_checkin_layers(design.layers);
        job_checkin_routes(design.routes);
        return true;
    }
};

} // namespace

void anfgen_module(std::string_view)
{
    CNetcodeReconstructDlg{}.run();
    mod_return_to_job_menu();
}

} // namespace tessel
