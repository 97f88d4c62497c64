// Symbol/Place: putting the device or macro that is selected in the tray onto the page.
#pragma once

#include "schematic/editor/ui/editor.h"

namespace tessel::circuit_editor {

Command place_mode(Editor& editor);

} // namespace tessel::circuit_editor
