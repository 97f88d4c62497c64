/*
 * Creates device records and edits their terminals and pin table. Placed terminals stand at the
 * front of the list and the unplaced ones, marked by their name, behind them, so the placed count
 * is also the index of the next terminal to place. The pin table is flat, with one row per symbol
 * and one entry per terminal, and each edit must keep it in step with the terminal list.
 */
#include "schematic/devices/device_edits.h"

#include "editing/nearest_pick.h"
#include "geometry/orientation.h"
#include "schematic/common/symbol_geometry.h"

namespace tessel {
namespace {

DeviceTerminal unplaced_terminal()
{
    return {.name{unplaced_terminal_mark}};
}

} // namespace

DeviceRecord dev_new(std::string name, DeviceSizes sizes)
{
    return {.name = std::move(name),
            .ident_height = default_symbol_text_height,
            .value_height = default_symbol_text_height,
            .pin_text_height = default_symbol_text_height,
            .symbol_count = sizes.symbols,
            .package_pins = sizes.package_pins(),
            .terminals = std::vector(sizes.terminals, unplaced_terminal()),
            .pin_table = std::vector(sizes.symbols * sizes.terminals, 0),
            .power_pins = std::vector<DevicePowerPin>(sizes.power_pins)};
}

int dev_placed_count(const DeviceRecord& device)
{
    return static_cast<int>(cir_placed_terminals(device).size());
}

std::optional<int> dev_pick_terminal(const DeviceRecord& device, Point at)
{
    NearestPick<int> nearest{at, symbol_pick_distance};
    for (int index = 0; const DeviceTerminal& terminal : cir_placed_terminals(device))
        nearest.offer(index++, terminal.offset);
    return nearest.found();
}

void dev_place_terminal(DeviceRecord& device, Point at)
{
    // Replacing the whole record also removes the mark in the name. When all terminals are placed,
    // nothing happens.
    if (const int next = dev_placed_count(device); next < device.terminal_count())
        device.terminals[next] = {.offset = at};
}

void dev_delete_terminal(DeviceRecord& device, int terminal)
{
    const int last = device.terminal_count() - 1;
    for (int symbol = 0; symbol < device.symbol_count; ++symbol) {
        // Deleting terminal 1 of four with pins 5, 6, 7, 8 leaves 5, 7, 8, 0 in each symbol's row.
        // Going upwards reads each entry before it is overwritten.
        for (int place = terminal; place <= last; ++place)
            dev_set_pin(device, symbol, place, place < last ? device.pin(symbol, place + 1) : 0);
    }
    device.terminals.erase(device.terminals.begin() + terminal);
    // Keeps the number of terminals, and with it the row length of the pin table, unchanged.
    device.terminals.push_back(unplaced_terminal());
}

void dev_set_pin(DeviceRecord& device, int symbol, int terminal, int pin)
{
    if (device.pin(symbol, terminal) == pin)
        return;
    // A file may have brought a table that is too short.
    const int entry = symbol * device.terminal_count() + terminal;
    if (entry >= std::ssize(device.pin_table))
        device.pin_table.resize(entry + 1);
    device.pin_table[entry] = pin;
}

void dev_shift_from_datum(DeviceRecord& device, Point shift)
{
    for (int index = dev_placed_count(device) - 1; index >= 0; --index)
        device.terminals[index].offset += shift;
    for (TextPlacements* placements : {&device.ident_placements, &device.value_placements}) {
        // A terminal has one upright offset, but these texts store a position for each rotation,
        // so the shift must be turned by the same number of quarter turns before it is added.
        for (int turns = 0; TextPlacement & placement : *placements)
            placement.position = geo_orient_offset(placement.position, shift, turns++);
    }
}

} // namespace tessel
