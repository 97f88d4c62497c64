/*
 * Checks the linking of points that lie in rows, where neighbours in a row are chained before the
 * rows are joined to each other. A helper runs each pattern twice, as rows and, with x and y
 * exchanged, as columns, and demands the same links. Link order and the order within a pair are
 * part of the expected result.
 */
#include "geometry/row_pattern.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

using Links = std::vector<SpanPair>;

/// Also checks that columns are rows with the axes exchanged.
Links row_pattern(std::initializer_list<Point> positions)
{
    std::vector<SpanPoint> points;
    std::vector<SpanPoint> exchanged;
    for (const Point at : positions) {
        points.push_back({at});
        exchanged.push_back({{at.y, at.x}});
    }
    const Links links = geo_row_pattern(points, RowDirection::horizontal);
    EXPECT_EQ(geo_row_pattern(exchanged, RowDirection::vertical), links);
    return links;
}

TEST(RowPattern, RowsAreChainedEvenWhereLinksBetweenThemWouldBeShorter)
{
    const Links links = row_pattern({{1000, 1000},
                                     {2000, 1000},
                                     {3000, 1000},
                                     {4000, 1000},
                                     {2100, 1400},
                                     {3100, 1400},
                                     {4100, 1400},
                                     {5100, 1400},
                                     {5100, 3000}});
    // The link between the rows, from 4 to 1, is 412 long and the steps within them are 1000. A
    // shortest tree would therefore cross over several times, but here it happens once.
    EXPECT_EQ(links, (Links{{0, 1}, {1, 2}, {2, 3}, {4, 5}, {5, 6}, {6, 7}, {4, 1}, {7, 8}}));
}

TEST(RowPattern, RowsThatDoNotLieSideBySideAreJoinedAtTheirNearestEnds)
{
    const Links links = row_pattern({{5000, 1000},
                                     {5200, 1000},
                                     {5400, 1000},
                                     {5600, 1000},
                                     {1000, 2000},
                                     {1200, 2000},
                                     {1400, 2000},
                                     {1600, 2000}});
    // The rows do not overlap in x, so the left end of the first, at 5000, meets the right end of
    // the second, at 1600.
    EXPECT_EQ(links.back(), (SpanPair{0, 7}));
}

TEST(RowPattern, AClusterIsChainedAcrossTheRowAndEnteredAtTheCentreLine)
{
    const Links links =
        row_pattern({{1000, 1000}, {2000, 1120}, {2050, 1000}, {2100, 900}, {3000, 1000}, {4000, 1000}});
    // Points 1 to 3 stand almost above each other and are chained upwards from 3 to 1. The row
    // runs at y 1000, so both its neighbours link to point 2.
    EXPECT_EQ(links, (Links{{3, 2}, {2, 1}, {0, 2}, {2, 4}, {4, 5}}));
}

TEST(RowPattern, WithoutARowItIsTheSpanningTree)
{
    // The links come in the order in which the tree grows from point 0: 900 to point 1, then 300
    // to point 3, then 1100 to point 2.
    EXPECT_EQ(row_pattern({{0, 0}, {900, 0}, {2000, 0}, {900, 300}}), (Links{{0, 1}, {1, 3}, {1, 2}}));
    EXPECT_TRUE(row_pattern({}).empty());
}

} // namespace
} // namespace tessel
