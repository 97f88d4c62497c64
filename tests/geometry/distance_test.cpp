/*
 * Checks the shortest distance from a segment to a box, together with the point on each where it
 * is reached. Where the two meet, the distance is 0 and both points are the same.
 */
#include "geometry/distance.h"

#include <gtest/gtest.h>

namespace tessel {

TEST(Distance, FromASegmentToABox)
{
    // In the corner case the nearest points are (80, 80) and (100, 100), and their distance of
    // 28.28 is given as 28.
    const struct {
        const char* what;
        Point from, to;
        int distance;
        Point on_segment, on_box;
    } cases[] = {
        {"an end inside", {150, 150}, {900, 900}, 0, {150, 150}, {150, 150}},
        {"straight through", {0, 150}, {300, 150}, 0, {100, 150}, {100, 150}},
        {"corner to corner", {0, 0}, {300, 300}, 0, {100, 100}, {100, 100}},
        {"an end facing a side", {120, 20}, {160, 70}, 30, {160, 70}, {160, 100}},
        {"passing a corner", {0, 160}, {160, 0}, 28, {80, 80}, {100, 100}},
        {"stopping short of a corner", {300, 300}, {230, 240}, 50, {230, 240}, {200, 200}},
        {"a single point", {250, 150}, {250, 150}, 50, {250, 150}, {200, 150}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The corners are handed over with their x values exchanged, so the function must not rely
        // on low being below high.
        const Approach approach = line_box_dist(c.from, c.to, {{200, 100}, {100, 200}});
        EXPECT_EQ(approach.distance, c.distance);
        EXPECT_EQ(approach.first, c.on_segment);
        EXPECT_EQ(approach.second, c.on_box);
    }
}

} // namespace tessel
