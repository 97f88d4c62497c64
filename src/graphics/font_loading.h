// Loads the vector font that the settings name.
#pragma once

namespace tessel {

/// Does nothing when a font is loaded already. False after it has told the user why there is no font.
bool font_load();

} // namespace tessel
