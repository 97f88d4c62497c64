#include "layout/placement/unplaced_parts.h"

namespace tessel::placement {
namespace {

enum class Direction { forwards = 1, backwards = -1 };

constexpr int no_prefix = -1;

/// False when no other unplaced part has a prefix but `skipped_prefix`.
bool step(PlacementState& state, Direction direction, int skipped_prefix = no_prefix)
{
    const int count = state.part_count();
    for (int distance = 1; distance < count; ++distance) {
        const int index = (state.current_part + count + distance * static_cast<int>(direction)) % count;
        if (const PartRecord& part = state.parts[index]; !part.placed && part.ref.prefix != skipped_prefix) {
            state.current_part = index;
            return true;
        }
    }
    return false;
}

bool leave_group(PlacementState& state, Direction direction)
{
    return step(state, direction, state.parts[state.current_part].ref.prefix);
}

} // namespace

void lay_next_unplaced(PlacementState& state)
{
    step(state, Direction::forwards);
}

void lay_prev_unplaced(PlacementState& state)
{
    step(state, Direction::backwards);
}

void lay_next_prefix_group(PlacementState& state)
{
    leave_group(state, Direction::forwards);
}

void lay_prev_prefix_group(PlacementState& state)
{
    // A group is entered at its end, so go through it and come back one step.
    if (leave_group(state, Direction::backwards) && leave_group(state, Direction::backwards))
        lay_next_unplaced(state);
}

} // namespace tessel::placement
