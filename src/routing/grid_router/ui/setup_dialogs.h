// The settings of the two-layer router and of the copper fill, in a job or in the System Defaults.
#pragma once

#include "database/router_settings.h"

namespace tessel {

/// Each changes its settings on OK only.
void ar_edit_setup(AutorouterSettings& settings);
void fill_edit_setup(CopperFillSettings& settings);

} // namespace tessel
