// The dialog for the shapes and sizes that the D-codes of an imported file stand for.
#pragma once

#include "outputs/gerber_import/import_settings.h"

namespace tessel {

/// The table changes on OK only.
void gi_edit_apertures(GerberApertures& apertures);

} // namespace tessel
