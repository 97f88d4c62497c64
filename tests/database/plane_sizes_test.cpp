/*
 * Checks which heat relief row a drill picks and the plane sizes computed from it.
 */
#include "database/plane_sizes.h"

#include <gtest/gtest.h>

namespace tessel {

TEST(PlaneSizes, FollowTheRowOfTheDrillRangeOrElseTheLast)
{
    SizesTable sizes;
    sizes[1].drill = 33;
    sizes[2].drill = 100;
    HeatReliefTable reliefs;
    reliefs[1] = {12, 10, 15, 20, 20, 40};
    reliefs[4] = {20, 20, 25, 30};
    const PlaneSizes planes = geo_plane_sizes(sizes, reliefs);
    // 33 lies within 20 to 40: 33 + 2 * 20 = 73. No row holds 100, so the last gives 100 + 2 * 30
    // = 160.
    EXPECT_EQ(planes[1], (PlaneSize{73, 32, 17, 12}));
    EXPECT_EQ(planes[2], (PlaneSize{160, 80, 55, 20}));
}

} // namespace tessel
