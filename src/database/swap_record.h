// The gate and pin swaps made during placement, which back-annotation carries into the schematic.
#pragma once

#include <vector>

namespace tessel {

enum class SwapKind { gate, pin };

/// Parts are indexes into the parts list, and pins are package pin numbers. A gate is named by its first pin.
/// A pin swap has the same part twice, and the smaller pin first.
struct SwapRecord {
    SwapKind kind = SwapKind::gate;
    int part_a = 0;
    int part_b = 0;
    int pin_a = 0;
    int pin_b = 0;

    bool operator==(const SwapRecord&) const = default;
};

/// In the order made.
using SwapList = std::vector<SwapRecord>;

} // namespace tessel
