// The track angle check of the open job.
#pragma once

#include <string>

namespace tessel {

enum class AllowedAngles { right_angles, right_angles_and_45 };

/// Replaces the angle flags with one at the middle of each straight segment on a signal layer that runs in
/// another direction. Returns the status to show.
std::string chk_angle_check(AllowedAngles allowed);

} // namespace tessel
