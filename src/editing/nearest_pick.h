// Picks the nearest of things that are each at one point.
#pragma once

#include "editing/picking.h"

namespace tessel {

/// Measures as `pick_point_distance` does, and keeps the first among equals.
template <class Thing>
class NearestPick {
public:
    NearestPick(Point at, int closer_than) : at_(at), distance_(closer_than) {}

    void offer(const Thing& thing, Point position)
    {
        if (const int distance = pick_point_distance(at_, position); distance < distance_) {
            distance_ = distance;
            found_ = thing;
        }
    }

    const std::optional<Thing>& found() const { return found_; }

private:
    Point at_;
    int distance_;
    std::optional<Thing> found_;
};

} // namespace tessel
