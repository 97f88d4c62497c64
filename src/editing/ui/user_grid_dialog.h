// The User Defined Grid dialog.
#pragma once

#include "database/parameters.h"

namespace tessel {

/// True after OK, when `grid` holds the pitches and units chosen.
bool grid_ask_user_pitch(UserGrid& grid, bool metric_job);

} // namespace tessel
