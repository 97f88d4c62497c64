/*
 * Checks the eight orientations, both for an offset from an origin and for a point turned about
 * it.
 */
#include "geometry/orientation.h"

#include <gtest/gtest.h>

namespace tessel {

TEST(Orientation, MirrorsFirstAndThenTurnsClockwise)
{
    // Values from 4 on are mirrored: for 5, (10, 3) becomes (-10, 3) and then, turned clockwise,
    // (3, 10).
    const Point expected[] = {{110, 203}, {103, 190}, {90, 197},  {97, 210},
                              {90, 203},  {103, 210}, {110, 197}, {97, 190}};
    for (Orientation orientation = 0; orientation < 8; ++orientation) {
        EXPECT_EQ(geo_orient_offset({100, 200}, {10, 3}, orientation), expected[orientation]) << orientation;
        EXPECT_EQ(geo_orient_point({110, 203}, {100, 200}, orientation), expected[orientation])
            << orientation;
    }
}

} // namespace tessel
