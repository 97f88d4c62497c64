/*
 * Checks which item and point a click finds, and how a point is then moved or a segment bent. A
 * pick reports the item's place in its list, the point and a distance, or nothing when the click
 * is out of reach.
 */
#include "editing/picking.h"
#include "editing/vertex_edit.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

const Item level = make_track(0, {{1000, 1000}, {2000, 1000}});

TEST(Picking, ToleranceAndTies)
{
    const ItemList twice{level, level};
    // Thirty thou off the line counts as 90. Of two equal items a segment pick takes the later
    // one, a vertex pick the earlier.
    EXPECT_EQ(pick_segment(twice, {1500, 1030}), (PickHit{no_block, 1, 0, 90}));
    EXPECT_FALSE(pick_segment(twice, {1500, 1034}));
    EXPECT_TRUE(pick_segment(twice, {1500, 1030}, 90));
    EXPECT_FALSE(pick_segment(twice, {1500, 1030}, 89));

    // The vertex distance is the sum of both offsets, 50 + 49 = 99; at 100 the point is out of
    // reach.
    EXPECT_EQ(pick_vertex(twice, {2050, 1049}), (PickHit{no_block, 0, 1, 99}));
    EXPECT_FALSE(pick_vertex(twice, {2050, 1050}));
}

TEST(Picking, ArcsArePickedAlongTheirCurve)
{
    // A positive bend bulges to the left of the way from start to end, so the top of this arc is
    // at (2000, 2500).
    EXPECT_LE(pick_arc_distance({2000, 2500}, {1000, 2000}, {3000, 2000}, 500), 2);
    EXPECT_EQ(pick_arc_distance({1010, 1990}, {1000, 2000}, {3000, 2000}, 500), 40);
    EXPECT_LE(pick_arc_distance({1200, 1500}, {1000, 1000}, {1000, 2000}, -200), 2);
    // The top of a quarter circle lies far from its diagonal chord.
    EXPECT_LE(pick_arc_distance({1586, 2414}, {1000, 1000}, {3000, 3000}, 586), 4);
}

TEST(Picking, FillLinesAreNotJoinedAndCirclesHaveARimAndACentre)
{
    const ItemList fill = make_fill(0, {{{0, 0}, {1000, 0}}, {{1000, 500}, {0, 500}}});
    // Points are numbered on through both lines, so the second line starts at point 2. Nothing
    // joins (1000, 0) to (1000, 500).
    EXPECT_EQ(pick_segment(fill, {500, 500})->point, 2);
    EXPECT_FALSE(pick_segment(fill, {1000, 250}));

    const ItemList circle{make_circle(0, {1000, 1000}, 500)};
    EXPECT_EQ(pick_vertex(circle, {1010, 1000})->point, circle_centre);
    // Offsets of 300 and 400 make exactly the radius of 500.
    EXPECT_EQ(pick_vertex(circle, {700, 1400})->point, circle_rim);
    EXPECT_EQ(pick_snap_to_vertex({&circle, 1}, {700, 1400}), (Point{700, 1400}));
}

TEST(Picking, KindsFilter)
{
    const ItemList list{make_text(0, {1000, 1000}, 80, 0, "A"), make_via({1010, 1000}),
                        make_track(0, {{1020, 1000}, {2000, 1000}})};
    const std::pair<PickKinds, int> cases[] = {
        {PickKinds::all, 0},   {PickKinds::texts, 0},          {PickKinds::pads, 1},
        {PickKinds::lines, 2}, {PickKinds::lines_and_pads, 1},
    };
    for (const auto& [kinds, item] : cases)
        EXPECT_EQ(pick_vertex(list, {1000, 1000}, kinds)->item, item);
}

TEST(Picking, Parts)
{
    PartList parts{{.position = {1000, 1000}}, {.position = {1000, 1000}}};
    // The reach is wider across than up: 200 across still counts, 100 up does not. Of equal parts
    // the first wins.
    EXPECT_EQ(pick_part(parts, {1200, 1099}), &parts[0]);
    EXPECT_EQ(pick_part(parts, {1200, 1100}), nullptr);
}

TEST(VertexEdit, BendingChangesTheKindBothWays)
{
    Item item = level;
    item_bend_segment(item, 0, 200);
    EXPECT_EQ(item, make_arc_track(0, level.points, {200, 0}));
    item_bend_segment(item, 0, 0);
    EXPECT_EQ(item, level);
}

TEST(VertexEdit, MovesThatWouldLeaveNoLengthAreRefused)
{
    Item circle = make_circle(0, {1000, 1000}, 500);
    EXPECT_FALSE(item_move_point(circle, circle_rim, {1000, 1000}, false));
    // Offsets of 30 and 40 give a new radius of 50, which moving the centre then keeps.
    EXPECT_TRUE(item_move_point(circle, circle_rim, {1030, 1040}, false));
    EXPECT_TRUE(item_move_point(circle, circle_centre, {2000, 3000}, false));
    EXPECT_EQ(circle, make_circle(0, {2000, 3000}, 50));

    Item track = level;
    EXPECT_FALSE(item_move_point(track, 0, {2000, 1000}, false));
    EXPECT_EQ(track, level);

    Item fill = make_fill(0, {{{0, 0}, {1000, 0}}, {{1000, 500}, {0, 500}}})[0];
    EXPECT_FALSE(item_move_point(fill, 2, {0, 500}, false));
    // Only the other end of the same line is barred; (1000, 0) belongs to the first line.
    EXPECT_TRUE(item_move_point(fill, 2, {1000, 0}, false));
}

} // namespace
} // namespace tessel
