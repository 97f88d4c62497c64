/*
 * Checks the shortest tree over a set of points, with ties, with points that are being dragged,
 * and with some already joined. The links are listed in the order in which points join.
 */
#include "geometry/spanning_tree.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

using Links = std::vector<SpanPair>;

TEST(SpanningTree, TiesGoToTheLowestIndexesNotToThePointJoinedFirst)
{
    // Point 2 is as far from 3, which joins the tree first, as from 1.
    const std::vector<SpanPoint> points{{{0, 0}}, {{20, 0}}, {{15, 50}}, {{10, 0}}};
    EXPECT_EQ(geo_spanning_tree(points), (Links{{0, 3}, {3, 1}, {1, 2}}));
    EXPECT_TRUE(geo_spanning_tree({}).empty());
}

TEST(SpanningTree, MovingPointsAreMeasuredWhereTheyAreDragged)
{
    const std::vector<SpanPoint> points{{{0, 0}}, {{10, 0}, true}, {{30, 0}}};
    EXPECT_EQ(geo_spanning_tree(points), (Links{{0, 1}, {1, 2}}));
    // Dragging moves point 1 from x 10 to 110, beyond point 2, so the chain now passes through 2.
    EXPECT_EQ(geo_spanning_tree(points, {100, 0}), (Links{{0, 2}, {2, 1}}));
}

TEST(SpanningTree, PointsAlreadyJoinedGetNoFurtherLinks)
{
    const std::vector<SpanPoint> points{{{0, 0}}, {{10, 0}}, {{500, 0}}, {{530, 0}}};
    // Points 1 and 2 count as joined, so the 490 between them gets no link.
    EXPECT_EQ(geo_complete_tree(points, {false, true, true, false}), (Links{{1, 0}, {2, 3}}));
}

} // namespace
} // namespace tessel
