/*
 * Checks the clearance between two copper shapes, which yields a breach when their edges are
 * closer than a limit and nothing otherwise. Small builders make the round and square shapes, and
 * a shared helper tries each pair in both orders. The tables cover gaps and overlaps, and the
 * remaining tests cover cases where rounding to whole thou could change the answer.
 */
#include "geometry/clearance.h"

#include "geometry/distance.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

CopperPrimitive spot(Point centre, int diameter)
{
    return {.shape = CopperShape::spot, .a = centre, .b = centre, .width = diameter};
}

// The round ends reach half the width beyond a and b: a line of width 20 that stops at x 400
// covers copper up to 410.
CopperPrimitive line(Point a, Point b, int width)
{
    return {.shape = CopperShape::segment, .a = a, .b = b, .width = width};
}

// The square ends stop at a and b. A bar from (500, 450) to (500, 550) of width 100 is thus a
// square with a corner at (550, 550).
CopperPrimitive square_bar(Point a, Point b, int width)
{
    return {.shape = CopperShape::bar, .a = a, .b = b, .width = width, .square_ends = true};
}

// The expected point lies halfway across the gap or the overlap. A gap of 0 stands for overlapping
// shapes, so the overlap table leaves it out.
struct Pair {
    const char* what;
    CopperPrimitive a, b;
    Point where;
    int gap = 0;
};

void expect_breach(const Pair& pair, int limit)
{
    // Exchanging the shapes must not change the answer. The middle may be off by 2 thou for
    // rounding.
    for (const auto& breach : {geo_clearance(pair.a, pair.b, limit), geo_clearance(pair.b, pair.a, limit)}) {
        ASSERT_TRUE(breach);
        EXPECT_EQ(breach->touching, pair.gap == 0);
        EXPECT_LE(geo_distance(breach->middle(), pair.where), 2)
            << breach->middle().x << ", " << breach->middle().y;
    }
}

TEST(Clearance, AShortWideBarBesideADiagonalTrackIsNotLostToRounding)
{
    // The bar is 6 long and 243 wide, and the edge of the track cuts just its upper left corner,
    // by about 4 thou.
    const auto overlap =
        geo_clearance(line({1060, 1038}, {1237, 1119}, 27), square_bar({1198, 1029}, {1198, 1035}, 243), 2);
    EXPECT_TRUE(overlap && overlap->touching);
    // The true gap is 7.8.
    EXPECT_TRUE(geo_clearance(line({-2316, -924}, {4560, 3330}, 147),
                              square_bar({1264, 1103}, {1264, 1121}, 240), 9));
}

TEST(Clearance, AGapIsReportedOnlyWhenItIsUnderTheLimit)
{
    // In the diagonal case the pad centre is 100 from the line, and 100 - 10 - 30 leaves 60. The
    // middle of the gap is 40 from the foot (400, 300), at (376, 332).
    const Pair pairs[] = {
        {"two round pads", spot({1000, 1000}, 60), spot({1100, 1000}, 60), {1050, 1000}, 40},
        {"below a track drawn downwards",
         line({500, 900}, {500, 500}, 20),
         spot({500, 440}, 60),
         {500, 480},
         20},
        {"beside a diagonal track", line({0, 0}, {800, 600}, 20), spot({340, 380}, 60), {376, 332}, 60},
        {"off a square corner",
         square_bar({500, 450}, {500, 550}, 100),
         spot({580, 590}, 60),
         {556, 558},
         20},
        {"parallel tracks",
         line({100, 500}, {900, 500}, 20),
         line({300, 535}, {700, 535}, 10),
         {500, 520},
         20},
        {"end to end", line({100, 500}, {400, 500}, 20), line({450, 500}, {900, 500}, 20), {425, 500}, 30},
        {"a track passing a corner",
         square_bar({450, 500}, {550, 500}, 100),
         line({340, 770}, {820, 410}, 20),
         {562, 566},
         40},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.what);
        expect_breach(pair, pair.gap + 1);
        // The limit itself is allowed: a gap of 20 breaches 21 but not 20.
        EXPECT_FALSE(geo_clearance(pair.a, pair.b, pair.gap));
    }
}

TEST(Clearance, OverlapIsTouchingWhateverTheLimit)
{
    // For the end cap, the bar ends at x 550 and the round end begins at 558 - 10 = 548, so the
    // middle of the overlap is 549.
    const Pair pairs[] = {
        {"one centre", spot({700, 700}, 60), spot({700, 700}, 30), {700, 700}},
        {"a disc inside a bar", square_bar({400, 500}, {600, 500}, 100), spot({520, 510}, 10), {520, 510}},
        {"only the end cap",
         square_bar({500, 450}, {500, 550}, 100),
         line({558, 500}, {900, 500}, 20),
         {549, 500}},
        {"crossing diagonals",
         line({100, 100}, {900, 900}, 12),
         line({100, 700}, {700, 100}, 12),
         {400, 400}},
        {"a bar inside a diagonal one",
         square_bar({495, 500}, {505, 500}, 10),
         square_bar({0, 0}, {999, 999}, 200),
         {500, 500}},
        {"one edge near, the other cutting in",
         square_bar({400, 500}, {500, 500}, 20),
         square_bar({420, 400}, {620, 600}, 20),
         {500, 500}},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.what);
        expect_breach(pair, 1);
        expect_breach(pair, 50);
    }
}

// The two spots are 40.61 apart at their centres and their radii add up to 40, which leaves a gap
// of 0.61.
TEST(Clearance, RoundingNeitherClosesAHairlineGapNorOpensOne)
{
    // Both are less than a thou apart.
    EXPECT_FALSE(geo_clearance(spot({0, 0}, 40), spot({40, 7}, 40), 1).value().touching);
    // The centre lines are 17 / sqrt(2) = 12.02 apart and the half widths take 12 of that, so a
    // gap of 0.02 remains.
    EXPECT_FALSE(
        geo_clearance(line({0, 0}, {900, 900}, 12), line({117, 100}, {517, 500}, 12), 4).value().touching);
    // Edge to edge, although half of 15 is 7 in whole thou.
    EXPECT_TRUE(geo_clearance(line({0, 0}, {900, 0}, 15), line({0, 15}, {900, 15}, 15), 1).value().touching);
}

} // namespace
} // namespace tessel
