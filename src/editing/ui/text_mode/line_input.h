// Typing one line, on the text screen or in the picture.
#pragma once

#include "geometry/point.h"
#include "graphics/keys.h"

#include <string>

namespace tessel {

struct LineInput {
    std::string text;
    KeyCode key = key_none; ///< The key that ended the input.
    /// The field was blanked. With no text, the user has cleared the old value rather than left it alone.
    bool blanked = false;
};

/// Reads at the text cursor, with echo. The first printable key blanks the field; any key that is neither
/// printable nor backspace ends the input.
LineInput vdu_read_line(int max_length, bool space_ends);

/// Reads with the baseline at a point of the picture until Enter. If `function_keys_end`, one of those or
/// Escape ends it too, and the text is dropped.
LineInput graf_read_line(int max_length, Point at, bool function_keys_end);

} // namespace tessel
