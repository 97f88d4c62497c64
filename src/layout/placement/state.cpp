/*
 * Answers questions about the placement state without changing it. Pins are named by part index
 * and pin number, and lead through the part's linked outline to a pad, so the outlines must be
 * linked before a pin's place is asked for. Positions are worked out from the stored datum and
 * rotation on each call.
 */
#include "layout/placement/state.h"

#include "database/item_transform.h"

#include <algorithm>

namespace tessel::placement {

bool Net::touches(int part) const
{
    return std::ranges::find(pins, part, &PartPin::part) != pins.end();
}

int lay_count_unplaced(const PlacementState& state)
{
    return static_cast<int>(std::ranges::count(state.parts, false, &PartRecord::placed));
}

Point lay_pin_offset(const PlacementState& state, PartPin pin, Orientation orientation)
{
    // Pin 1 is pads[0]. There is no range check here; lay_prepare refuses nets with numbers
    // outside the pads.
    return geo_orient_offset({}, state.outline_of(pin.part).pads[pin.pin - 1].offset, orientation);
}

Point lay_pin_position(const PlacementState& state, PartPin pin)
{
    const PartRecord& part = state.parts[pin.part];
    return part.position + lay_pin_offset(state, pin, part.rotation);
}

ItemList lay_part_graphics(const PlacementState& state, int part, Point at, Orientation orientation)
{
    ItemList graphics = state.outline_of(part).graphics;
    // Turned while the datum is still at the origin; after the move the same turn would swing the
    // outline across the board.
    geo_orient_items(graphics, {}, orientation);
    geo_move_items(graphics, at);
    return graphics;
}

NetList lay_nets_to_refs(const PlacementState& state)
{
    NetList nets;
    for (const Net& net : state.nets) {
        NetRecord& record = nets.emplace_back(NetRecord{net.name_index, net.net_code});
        for (const PartPin pin : net.pins)
            record.pins.push_back({state.parts[pin.part].ref, pin.pin});
    }
    return nets;
}

} // namespace tessel::placement
