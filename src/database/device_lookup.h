// Finds the devices that a circuit uses in the job device library.
#pragma once

#include "database/devices.h"

#include <optional>

namespace tessel {

/// The place in a library of the device with exactly this name.
std::optional<int> cir_find_device(const DeviceLibrary& library, std::string_view name);

/// Tells the user that the library lacks these.
std::string cir_missing_devices_report(const std::vector<std::string>& names);

} // namespace tessel
