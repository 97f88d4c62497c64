// How the checks set and remove error flags. Each check clears its own kind first and leaves the others.
#pragma once

#include "database/error_flags.h"

#include <string_view>

namespace tessel {

/// Ends a check's last status when it stopped for want of room.
constexpr std::string_view chk_flags_full_note = " (FLAG BUFFER FULL)";

bool chk_flags_full(const ErrorFlags& flags);

/// Removes the open job's flags with this code and marks the flags changed, as a check that is starting must.
/// Returns how many went.
int chk_delete_error_flags(ErrorFlagCode code);

/// Whether a flag of any code lies within `reach` of the point on both axes.
bool chk_flagged_near(const ErrorFlags& flags, Point at, int reach);

} // namespace tessel
