// Every pin on the board, found by where it lies.
#pragma once

#include "database/design.h"
#include "database/trace_data.h"

#include <span>

namespace tessel {

struct BoardPin {
    NetPin name{};
    TracePad pad{};
};

/// The pins that have a pad, of the parts that have a position and an outline.
class BoardPins {
public:
    explicit BoardPins(const Design& design);

    /// In the order of the parts list, and then by pin number.
    std::span<const BoardPin> all() const { return pins_; }
    /// Indexes into `all()`, ascending, of the pins at this point on any layer.
    std::span<const int> at(Point point) const;
    /// The first pin at this point on just this layer, or null.
    const BoardPin* first_at(TracePad pad) const;

private:
    std::vector<BoardPin> pins_;
    std::vector<int> by_position_;
};

} // namespace tessel
