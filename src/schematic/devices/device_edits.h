// A new device, and edits of a device's terminals and pin numbers. Points are offsets from the symbol's datum
// with the symbol upright; symbols and terminals count from 0.
#pragma once

#include "database/devices.h"

#include <optional>

namespace tessel {

/// Files store these counts in a byte each.
constexpr int max_package_pins = 255;
constexpr int max_device_symbols = 255;
constexpr int max_symbol_terminals = 255;
constexpr int max_device_power_pins = 8;

constexpr int default_symbol_text_height = 60;
/// How near a click must be to a terminal or a text.
constexpr int symbol_pick_distance = 500;

/// What is fixed before a device is drawn.
struct DeviceSizes {
    int symbols = 1;
    int terminals = 1; // Of each symbol.
    int power_pins = 0;

    int package_pins() const { return power_pins + symbols * terminals; }
};

/// Nothing is drawn, placed or assigned yet.
DeviceRecord dev_new(std::string name, DeviceSizes sizes);

int dev_placed_count(const DeviceRecord& device);
std::optional<int> dev_pick_terminal(const DeviceRecord& device, Point at);

/// Places the first terminal that waits for it, if there is one.
void dev_place_terminal(DeviceRecord& device, Point at);

/// The later terminals move down with their pin numbers, and the last waits to be placed again.
void dev_delete_terminal(DeviceRecord& device, int terminal);

/// Pin 0 is none.
void dev_set_pin(DeviceRecord& device, int symbol, int terminal, int pin);

/// For a new datum: the terminals, the ident and the value move by `shift`, in every rotation together.
void dev_shift_from_datum(DeviceRecord& device, Point shift);

} // namespace tessel
