/*
 * Checks arcs given by two ends and a bulge, the signed height of the arc over the middle of its
 * chord. From these come the circle, the sweep and two ways of cutting the arc into points, and a
 * third point can be turned back into a bulge. Most cases share one level chord of 2000, so a
 * positive bulge lies above it.
 */
#include "geometry/arc.h"

#include "geometry/distance.h"

#include <gtest/gtest.h>

#include <numbers>

namespace tessel {
namespace {

constexpr Point left_end{1000, 2000};
constexpr Point right_end{3000, 2000};

TEST(Arc, CentreRadiusAndSweepFollowTheBulge)
{
    // With half the chord h = 1000 and bulge b = 500 the radius is (h * h + b * b) / 2b = 1250,
    // and the centre lies at 2000 + 500 - 1250 = 1250. Radius and sweep take the sign of the
    // bulge. A bulge above 1000 sweeps more than half a circle.
    const struct {
        int bulge;
        Point centre;
        int radius;
        double sweep;
    } cases[] = {{500, {2000, 1250}, 1250, 1.8546},
                 {-500, {2000, 2750}, -1250, -1.8546},
                 {1500, {2000, 2417}, 1083, 3.9317},
                 {-1000, {2000, 2000}, -1000, -std::numbers::pi}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bulge);
        const auto circle = geo_arc_centre(left_end, right_end, c.bulge);
        ASSERT_TRUE(circle);
        EXPECT_EQ(circle->centre, c.centre);
        EXPECT_EQ(circle->radius, c.radius);
        EXPECT_NEAR(geo_arc_sweep(left_end, right_end, c.centre, c.bulge), c.sweep, 1e-3);
    }
    EXPECT_FALSE(geo_arc_centre(left_end, right_end, 0));
    EXPECT_FALSE(geo_arc_centre(left_end, left_end, 100));
}

TEST(Arc, NearlyVerticalChordKeepsTheSmallerArc)
{
    // The chord is one thou off vertical. The bulge of 400 is less than half its length, so the
    // sweep must stay below pi.
    const Point from{1000, 1000};
    const Point to{999, 2000};
    EXPECT_NEAR(geo_arc_sweep(from, to, geo_arc_centre(from, to, 400)->centre, 400), 2.699, 2e-3);
}

TEST(Arc, BothApproximationsStayOnTheCircleAndOnTheBulgesSide)
{
    for (const int bulge : {500, -500, 1500}) {
        const ArcCircle circle = *geo_arc_centre(left_end, right_end, bulge);
        for (const auto& points : {geo_arc_to_points(left_end, right_end, bulge, 100),
                                   geo_arc_subdivide(left_end, right_end, bulge)}) {
            ASSERT_GE(points.size(), 17U);
            EXPECT_EQ(points.front(), left_end);
            EXPECT_EQ(points.back(), right_end);
            for (const Point point : points) {
                EXPECT_NEAR(geo_distance(point, circle.centre), std::abs(circle.radius), 4);
                // The product is negative just for a point on the wrong side of the chord; the
                // ends themselves give zero.
                EXPECT_GE((point.y - left_end.y) * bulge, 0);
            }
        }
    }
    // The arc is 1250 * 1.8546 = 2318 long, which at 100 a piece makes 23 pieces and 24 points.
    EXPECT_EQ(geo_arc_to_points(left_end, right_end, 500, 100).size(), 24U);
    EXPECT_EQ(geo_arc_subdivide(left_end, right_end, 1500).size(), 33U);
}

TEST(Arc, ShortAndStraightSegmentsKeepTheirEnds)
{
    const std::vector<Point> ends{{0, 0}, {40, 0}};
    EXPECT_EQ(geo_arc_to_points(ends[0], ends[1], 10, 100), ends);
    EXPECT_EQ(geo_arc_subdivide(ends[0], ends[1], 0), ends);
    // Without a bulge this one returns nothing, whereas the subdivision returns the two ends, so a
    // caller has to draw the straight line itself.
    EXPECT_TRUE(geo_arc_to_points(ends[0], ends[1], 0, 100).empty());
}

TEST(Arc, AThirdPointGivesTheBulge)
{
    EXPECT_EQ(geo_chord_offset(left_end, right_end, {1500, 2300}), 300);
    EXPECT_EQ(geo_chord_offset(left_end, right_end, {1500, 1900}), -100);
    // An offset of 90 is taken as straight, while the 100 above still counts.
    EXPECT_EQ(geo_chord_offset(left_end, right_end, {1500, 2090}), 0);
    EXPECT_EQ(geo_chord_offset(left_end, left_end, {1500, 2300}), 0);
    // A quarter circle over this chord has the bulge 1000 * tan(22.5 degrees) = 414. The third
    // point just picks the side, and one in line with the chord counts as above.
    EXPECT_EQ(geo_quarter_bulge(left_end, right_end, {0, 2000}), 414);
    EXPECT_EQ(geo_quarter_bulge(left_end, right_end, {0, 1999}), -414);
}

} // namespace
} // namespace tessel
