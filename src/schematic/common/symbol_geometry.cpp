/*
 * Computes where a symbol's terminals and graphics lie by applying its orientation and position to
 * the device's own coordinates. The terminal positions follow the device's order, so callers can
 * match them to terminals by index.
 */
#include "schematic/common/symbol_geometry.h"

#include "database/item_transform.h"
#include "geometry/orientation.h"

#include <algorithm>

namespace tessel {

std::span<const DeviceTerminal> cir_placed_terminals(const DeviceRecord& device)
{
    // A view into the device's own list, so the device must outlive it.
    return {device.terminals.begin(), std::ranges::find_if_not(device.terminals, &DeviceTerminal::placed)};
}

std::vector<Point> cir_terminal_positions(const CircuitSymbol& symbol, const DeviceRecord& device)
{
    std::vector<Point> positions;
    for (const DeviceTerminal& terminal : cir_placed_terminals(device))
        positions.push_back(geo_orient_offset(symbol.position, terminal.offset, symbol.orientation));
    return positions;
}

ItemList cir_symbol_graphics(const CircuitSymbol& symbol, const DeviceRecord& device)
{
    // A copy, because the steps below change the items and the device's record serves other
    // symbols too.
    ItemList graphics = device.graphics;
    // Turning about the origin has to come before the move; afterwards it would swing the graphics
    // away from the symbol's position.
    geo_orient_items(graphics, {}, symbol.orientation);
    geo_move_items(graphics, symbol.position);
    for (Item& item : graphics) {
        if (item.kind != ItemKind::part_label)
            continue;
        for (TextPlacement& placement : item.placements)
            placement.flag = false;
        item.placements[orientation_turns(symbol.orientation)].flag = true;
    }
    return graphics;
}

} // namespace tessel
