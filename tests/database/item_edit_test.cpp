/*
 * Edits small item lists and compares the points, bulges and item kinds that result. The delete
 * functions return true just when the item itself has left the list, so that later items have
 * moved up. The corner functions move points in place.
 */
#include "database/item_edit.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using namespace testing;
using Points = std::vector<Point>;

TEST(ItemEdit, AFillKeepsAFirstItemForAsLongAsItHasLines)
{
    ItemList fill = make_fill(4, std::vector<FillLine>(max_item_points + 1));
    ASSERT_THAT(fill, SizeIs(2));
    for (int left = max_item_points; left > 1; --left)
        EXPECT_FALSE(item_fill_delete_line(fill, 0, left - 1));
    // The last fill line of the first item goes and takes the item with it; the continuation that
    // moves up to index 0 becomes a fill_first.
    EXPECT_TRUE(item_fill_delete_line(fill, 0, 0));
    EXPECT_EQ(fill[0].kind, ItemKind::fill_first);
    EXPECT_TRUE(item_fill_delete_line(fill, 0, 0));
    EXPECT_THAT(fill, IsEmpty());
}

TEST(ItemEdit, TracksKeepTwoPointsAndPadsGoWithTheirLast)
{
    ItemList list{make_via({1, 1}), make_arc_track(4, {{0, 0}, {5, 5}, {9, 9}}, {1, 2, 3})};
    EXPECT_FALSE(item_remove_vertex(list, 1, 1));
    EXPECT_FALSE(item_remove_vertex(list, 1, 1));
    EXPECT_TRUE(item_remove_vertex(list, 0, 0));
    EXPECT_THAT(list, ElementsAre(make_arc_track(4, {{0, 0}, {9, 9}}, {1, 3})));
}

TEST(ItemEdit, SplittingAnArcSharesItsBulge)
{
    Item arc = make_arc_track(4, {{0, 0}, {1000, 0}}, {-100});
    EXPECT_TRUE(item_vertex_coincides(arc, 0, {0, 0}, true));
    EXPECT_FALSE(item_vertex_coincides(arc, 0, {0, 0}, false));
    // A bulge reads as the arc's rise in percent of its radius: -100 is a half circle, and each
    // half of that a quarter with 100 * (1 - cos 45°) = 29.
    item_split_segment(arc, 0, {500, -100});
    EXPECT_EQ(arc, make_arc_track(4, {{0, 0}, {500, -100}, {1000, 0}}, {-29, -29}));
}

TEST(ItemEdit, CornersBecomeDiagonalWhereThereIsRoom)
{
    const std::pair<Points, Point> cases[] = {
        {{{0, 0}, {30, 100}, {500, 100}}, {100, 100}}, // The oblique leg gives way,
        {{{500, 100}, {30, 100}, {0, 0}}, {100, 100}}, // from either end.
        {{{0, 0}, {30, 100}, {90, 100}}, {0, 100}},    // No room: a right angle.
        {{{0, 0}, {0, -500}, {100, -500}}, {0, -400}}, // Of two upright legs, the shorter.
        {{{0, 0}, {30, 100}, {90, 200}}, {30, 100}},   // Two oblique legs stay.
        {{{0, 0}, {0, 0}, {10, 50}}, {10, 0}},         // A leg of no length lies flat and heads right.
    };
    // The first row keeps y = 100 and needs x = 0 + 100 for a diagonal; in the third that would
    // pass the end at x = 90.
    for (const auto& [points, corner] : cases) {
        Item track = make_track(4, points);
        item_fix_corner45(track, 1);
        EXPECT_EQ(track.points[1], corner) << points[2].x;
    }
}

TEST(ItemEdit, NearlyDiagonalNeighboursAreStraightened)
{
    Item track = make_arc_track(4, {{-500, -30}, {-100, -30}, {0, 0}, {100, 90}, {100, 500}}, {0, 7, -7});
    // The leg from {0, 0} to {100, 90} is nearly diagonal. Its far end slides along the upright
    // leg to y = 100, and its bulge becomes a quarter circle's 29 with the old sign.
    item_fix_45_neighbours(track, 2);
    EXPECT_EQ(track,
              make_arc_track(4, {{-500, -30}, {-100, -30}, {0, 0}, {100, 100}, {100, 500}}, {0, 7, -29}));
}

} // namespace
} // namespace tessel
