// The rip-up router's two set-up dialogs: its steps and clearances, and its routing layers.
#pragma once

#include "database/parameters.h"

namespace tessel {

/// `system_defaults` says that these are the master parameters, and only changes the caption.
void sr_edit_setup(RouterParameters& router, bool system_defaults);

void sr_edit_layers(JobParameters& parameters);

} // namespace tessel
