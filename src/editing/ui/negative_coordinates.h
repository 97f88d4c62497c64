// What the user is told after `geo_clamp_negative` has changed the artwork.
#pragma once

namespace tessel {

/// Shows the warning in the prompt pane and rings twice.
void geo_warn_negative();

} // namespace tessel
