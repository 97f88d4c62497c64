// The editor of one component outline: its graphics, texts and pads.
#pragma once

#include "database/outlines.h"
#include "shell/commands.h"

#include <functional>

namespace tessel {

/// Returns the command that ended it: New, Open or Close. `edit_properties` serves Edit/Properties.
Command ol_editor_run(OutlineRecord& outline, std::function<void()> edit_properties);

} // namespace tessel
