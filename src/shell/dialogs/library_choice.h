// Picking one outline or one device of a library by its name. Each gives nothing when cancelled.
#pragma once

#include "database/devices.h"
#include "database/outlines.h"

#include <optional>
#include <string>

namespace tessel {

std::optional<std::string> lib_ol_choose(const OutlineLibrary& library, std::string caption,
                                         std::string ok_text, std::string preselected = {});

std::optional<std::string> lib_dev_choose(const DeviceLibrary& library, std::string caption,
                                          std::string ok_text, std::string cancel_text,
                                          std::string preselected = {});

} // namespace tessel
