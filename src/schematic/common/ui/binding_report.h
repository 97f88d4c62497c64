// Tells the user which devices of the circuit the job device library lacks.
#pragma once

#include "platform/result.h"
#include "shell/reports/report_window.h"

namespace tessel {

/// For the failure of `cir_bind_devices`.
inline void cir_show_binding_report(const Failure& failure)
{
    ui_report_show("Circuit loading error", failure.reason);
}

} // namespace tessel
