/*
 * Changes where parts lie and whether they count as placed, and keeps the power pins and the
 * current part in step. Placing works on state.current_part and then moves on to the next unplaced
 * one, while removal by window goes through lay_unplace for each part it takes. A window move
 * leaves the power pins and pairs alone, since they name parts and not points.
 */
#include "layout/placement/part_edits.h"

#include "editing/picking.h"
#include "layout/placement/power_nets.h"
#include "layout/placement/unplaced_parts.h"

namespace tessel::placement {
namespace {

bool taken_by_window(const PartRecord& part, const Box& region)
{
    return part.placed && !part.fixed && region.contains(part.position);
}

} // namespace

std::optional<int> lay_pick_placed_part(PlacementState& state, Point at)
{
    const PartRecord* part = pick_part(state.parts, at);
    if (!part || !part->placed)
        return std::nullopt;
    return static_cast<int>(part - state.parts.data());
}

Orientation lay_turned(Orientation orientation)
{
    return (orientation & orientation_mirror_bit) | orientation_turns(orientation + 1);
}

void lay_place_current(PlacementState& state, Point at, Orientation orientation)
{
    PartRecord& part = state.parts[state.current_part];
    part.position = at;
    part.rotation = orientation;
    part.placed = true;
    part.fixed = false;
    // Pins are added without a check for duplicates, so the part must not have been placed before.
    // This has to come before lay_next_unplaced, which may change current_part.
    lay_power_add_part(state, state.current_part);
    lay_next_unplaced(state);
}

void lay_unplace(PlacementState& state, int part)
{
    // Counted before this part loses its flag: zero means that current_part is stale.
    if (lay_count_unplaced(state) == 0)
        state.current_part = part;
    PartRecord& record = state.parts[part];
    record.position = {};
    record.rotation = 0;
    record.placed = false;
    lay_power_remove_part(state, part);
}

void lay_window_move(PlacementState& state, const Box& region, const RegionTarget& target)
{
    for (PartRecord& part : state.parts) {
        if (!taken_by_window(part, region))
            continue;
        part.position = region_map_point(region, target, part.position);
        if (target.rotated)
            part.rotation = lay_turned(part.rotation);
    }
}

void lay_window_remove(PlacementState& state, const Box& region)
{
    // Done up front, so Show Power goes off even if the window takes no part.
    lay_power_invalidate(state);
    for (int part = 0; part < state.part_count(); ++part) {
        if (taken_by_window(state.parts[part], region))
            lay_unplace(state, part);
    }
}

} // namespace tessel::placement
