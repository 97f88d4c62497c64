// Keeps the settings from one run to the next.
#pragma once

namespace tessel {

/// From now on the settings are read from and written to the user's profile.
void settings_use_profile();

} // namespace tessel
