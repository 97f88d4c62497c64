/*
 * Works on a copy of the job's circuit, which is bound to the devices, given the swaps and checked
 * in. If binding fails, the job's circuit stays unchanged.
 */
#include "schematic/compiler/ui/back_annotate.h"

#include "database/checkout.h"
#include "database/job.h"
#include "schematic/common/circuit_devices.h"
#include "schematic/common/ui/binding_report.h"
#include "schematic/compiler/back_annotation.h"

namespace tessel {

void cir_back_annotate(const PartList& parts, const SwapList& swaps)
{
    if (!job().circuit)
        return;
    Circuit circuit = *job().circuit;
    if (const auto bound = cir_bind_devices(circuit, job().devices); !bound)
        return cir_show_binding_report(bound.failure());

    const std::string report =
        cir_apply_swaps(circuit, job().devices, job_parameters().prefixes, parts, swaps);
    // The circuit is checked in even when some swaps failed, so those that succeeded are kept.
    job_checkin_circuit(circuit);
    if (!report.empty())
        ui_report_show("Schematic back-annotation report", report);
}

} // namespace tessel
