// The System Setup dialog: the paths and options of the profile's Config section.
#pragma once

namespace tessel {

void edit_system_setup();

} // namespace tessel
