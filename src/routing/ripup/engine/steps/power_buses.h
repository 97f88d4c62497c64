// Finds the lines along which a power net can run past the pin rows of dual-in-line parts.
#pragma once

#include "routing/ripup/engine/store/board.h"

namespace tessel::ripup {

/// By part number, the box around the part's pins.
using PartBoxes = std::map<int, Box>;
PartBoxes part_boxes(const SrBoard& board);

struct BusLine {
    bool vertical = false;
    /// Its x when it is vertical, else its y.
    int32_t coordinate = 0;
    /// Indices into the net's pins, in order along the bus.
    std::vector<int> pins;
};

/// The buses with the most pins come first.
std::vector<BusLine> find_buses(const SrBoard& board, const PartBoxes& parts, int net,
                                const PowerPatternSettings& settings);

} // namespace tessel::ripup
