// The fields for a job's options for the external router.
#pragma once

#include "database/parameters.h"
#include "shell/forms/form.h"

namespace tessel {

/// Spreading and mitring are greyed while the settings say that the router lacks them.
void cct_add_option_fields(Form form, CctSettings& settings, const JobParameters& parameters);

} // namespace tessel
