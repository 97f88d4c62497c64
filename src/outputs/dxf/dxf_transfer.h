// Writes the open job to the DXF files that the settings name, and reads its profile from one.
#pragma once

#include "outputs/dxf/dxf_settings.h"
#include "platform/progress.h"

#include <functional>

namespace tessel {

/// Hears of each thing that goes wrong.
using DxfComplaint = std::function<void(const std::string& text, std::string_view caption)>;

/// A file that can't be written doesn't stop the others.
void dxf_write_layers(const DxfSettings& settings, Progress& progress, const DxfComplaint& complain);

/// A file with nothing to take leaves the profile as it is, also when it was to be overwritten.
void dxf_import_profile(const DxfSettings& settings, Progress& progress, const DxfComplaint& complain);

} // namespace tessel
