// What the device library says about the parts on the board: their gates, and which gates and pins are alike.
#pragma once

#include "layout/placement/state.h"
#include "platform/result.h"

#include <optional>

namespace tessel::placement {

struct GatePin {
    int number = 0;
    int swap_group = 0; ///< 0 when it has no like in its gate.
    Point at{};
};

/// One symbol of a part's device, as it lies on the board.
struct Gate {
    int part = 0;
    Point centre{};
    std::vector<GatePin> pins{}; ///< In the order of the terminals; never empty.
};

class SwapData {
public:
    /// Gives the parts their gate groups: those of one device, outline and value share one.
    SwapData(PlacementState& state, DeviceLibrary devices);

    int group_count() const { return group_count_; }

    /// The gates of one part, or the message that says why it can't be swapped.
    Result<std::vector<Gate>> lay_build_gate_table(int part) const;

    /// The gates of all placed parts in the part's gate group.
    Result<std::vector<Gate>> gates_like(int part) const;

private:
    Result<const DeviceRecord*> lay_find_device(int part) const;

    const PlacementState& state_;
    DeviceLibrary devices_;
    int group_count_ = 0;
};

/// The pins of a gate that may change places, and the point from which lines to them are drawn.
struct SwapGroup {
    Point hub{};
    std::vector<Point> pins{};
};
std::vector<SwapGroup> lay_swap_groups(const std::vector<Gate>& gates);

/// The gate with the nearest centre, or null.
const Gate* lay_pick_gate(const std::vector<Gate>& gates, Point at);

struct PickedPin {
    const Gate* gate;
    const GatePin* pin;

    bool swaps_with(const PickedPin& other) const
    {
        return gate == other.gate && pin->number != other.pin->number &&
               pin->swap_group == other.pin->swap_group;
    }
};
/// The nearest pin that is in a swap group.
std::optional<PickedPin> lay_pick_swap_pin(const std::vector<Gate>& gates, Point at);

} // namespace tessel::placement
