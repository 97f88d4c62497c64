// The copper that already hangs on the two pins of a connection. A rip-up search may start from any pin that
// it reaches, and may run along it free of charge.
#pragma once

#include "routing/ripup/engine/store/board.h"

namespace tessel::ripup {

class OwnSegments {
public:
    /// The horizontal, vertical and 45-degree segments of the pin's subnet group.
    OwnSegments(const SrBoard& board, int net, int pin);

    bool empty() const { return segments_.empty(); }
    /// The pins of the group on which segments end, in the order of the segments and each once.
    const std::vector<int>& pins_at_ends() const { return pins_at_ends_; }
    /// Whether a move lies wholly on one of the segments, on whatever layer.
    bool contains(Point from, Point to) const;

private:
    /// The ends are in ascending order.
    struct Segment {
        Point low;
        Point high;
    };

    void note_pin_at(const SrNet& net, int group, Point end, int layer);

    std::vector<Segment> segments_;
    std::vector<int> pins_at_ends_;
};

} // namespace tessel::ripup
