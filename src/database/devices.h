// Circuit devices (a symbol with its terminals, pins and package) and libraries of them.
#pragma once

#include "database/item.h"

#include <string_view>

namespace tessel {

constexpr int max_device_name_length = 8;
constexpr int max_device_value_length = 12; // Also of the Spice model and the spare text.
constexpr int max_terminal_name_length = 12;
constexpr int terminal_type_count = 4;
/// A terminal whose name starts with this has not been placed on the symbol yet.
constexpr char unplaced_terminal_mark = '\xFF';

struct DeviceTerminal {
    Point offset{}; // From the symbol's datum.
    /// Where the pin name and the pin number go, for each quarter turn.
    std::array<Point, 4> name_offsets{};
    std::array<Point, 4> number_offsets{};
    std::string name{};
    int type = 0; // The swap group, 0 to 3.

    bool placed() const { return !name.starts_with(unplaced_terminal_mark); }
    bool operator==(const DeviceTerminal&) const = default;
};

struct DevicePowerPin {
    std::string net_name{};
    int pin = 0;

    bool operator==(const DevicePowerPin&) const = default;
};

struct DeviceRecord {
    static constexpr int ident_placed = 0x80; // Bits of `text_flags`.
    static constexpr int value_placed = 0x40;

    std::string name{};
    std::string prefix{};
    std::string outline{};
    std::string default_value{};
    std::string spice_model{};
    std::string spare_text{};

    int ident_height = 0;
    int value_height = 0;
    int pin_text_height = 0;
    int reserved = 0;
    int text_flags = 0;
    TextPlacements ident_placements{}; // One per quarter turn of the symbol.
    TextPlacements value_placements{};

    int symbol_count = 0; // The gates in one package.
    bool symbol_swapping = false;
    int package_pins = 0;

    ItemList graphics{};                     // Of one symbol.
    std::vector<DeviceTerminal> terminals{}; // Of one symbol.
    std::vector<int> pin_table{};            // Package pins, symbol by symbol; 0 unassigned.
    std::vector<DevicePowerPin> power_pins{};

    int terminal_count() const { return static_cast<int>(terminals.size()); }
    bool shows_ident() const { return (text_flags & ident_placed) != 0; }
    bool shows_value() const { return (text_flags & value_placed) != 0; }
    /// The package pin of a terminal of a symbol, both from 0; 0 when the table has none.
    int pin(int symbol, int terminal) const;

    bool operator==(const DeviceRecord&) const = default;
};
using DeviceLibrary = std::vector<DeviceRecord>;

/// The first device of that name, whatever its case; null when there is none.
DeviceRecord* lib_dev_find(DeviceLibrary& library, std::string_view name);
const DeviceRecord* lib_dev_find(const DeviceLibrary& library, std::string_view name);

inline void lib_dev_add(DeviceLibrary& library, DeviceRecord device)
{
    library.push_back(std::move(device));
}
/// False when there is no such device.
bool lib_dev_remove(DeviceLibrary& library, std::string_view name);

} // namespace tessel
