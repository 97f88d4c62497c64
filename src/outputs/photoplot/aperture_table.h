// Fills the aperture table to suit a job's sizes; the shipped table is made this way from the shipped sizes.
#pragma once

#include "database/parameters.h"
#include "outputs/photoplot/photoplot_settings.h"
#include "platform/result.h"

namespace tessel {

/// Settings with an aperture for every size in the tables, for artwork and for a solder mask with this swell.
/// It fails when they need more apertures of one shape than there are.
Result<PhotoplotSettings> photo_settings_for_sizes(const JobParameters& parameters, int32_t pad_swell);

} // namespace tessel
