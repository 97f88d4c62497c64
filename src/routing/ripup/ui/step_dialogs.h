// The dialogs that set up one step of the rip-up router.
#pragma once

#include "database/router_settings.h"
#include "shell/forms/form.h"

namespace tessel::ripup {

/// OK stores into `router` at once.
void edit_step(RouterParameters& router, RouterStep step);

/// The router's lengths are typed in inches, whatever the job's units.
Field<int>& inches(Form form, std::string_view label, Binding<int> thou);
/// Says so, lest someone with a metric job type millimetres.
void note_inches(Form form);

} // namespace tessel::ripup
