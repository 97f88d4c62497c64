// The dialogs for what a device has besides its drawing: its sizes, its properties and its power pins.
#pragma once

#include "database/devices.h"

#include <functional>
#include <optional>

namespace tessel {

/// What the dialogs must know of the open library.
struct DeviceLookups {
    std::function<const DeviceRecord*(std::string_view name)> dev_find;
    std::function<bool(std::string_view name)> dev_used_in_circuit;
};

inline constexpr char device_exists_format[] = "Device '%s' already exists";

/// Nothing after Cancel.
std::optional<DeviceRecord> dev_ask_new_device(const DeviceLookups& lookups);

/// Power pins that were accepted in their own dialog stay, with the package's pin count, even after Cancel.
void dev_edit_properties(DeviceRecord& device, const DeviceLookups& lookups);

} // namespace tessel
