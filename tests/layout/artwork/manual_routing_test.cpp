#include "database/job.h"
#include "layout/artwork/corner_move.h"
#include "layout/artwork/layer_swap.h"
#include "layout/artwork/neck.h"
#include "layout/artwork/route_conversion.h"
#include "support/board_builder.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

constexpr int net = 7;
// This and `narrow` are indexes into the job's size table, not widths.
constexpr int wide = 4;
constexpr int narrow = 2;
constexpr int inner_layer = 4;
constexpr int silk_layer = 5;

constexpr Point a{1000, 1000};
constexpr Point b{2000, 1000};
constexpr Point c{3000, 1000};
constexpr Point d{4000, 1000};
constexpr Point above_b{2000, 2000};
constexpr Point below_b{2000, 500};
// A square pad of size 1 centred here still holds a track that ends at b, while one centred on
// beside_b does not.
constexpr Point just_off_b{2012, 995};
constexpr Point beside_b{2034, 1000};

Item track(std::vector<Point> points, int size_index = wide)
{
    return make_track(size_index, std::move(points), net);
}

// Entry i bends the segment from point i to the next one. Its sign depends on the direction of
// travel, so listing a track backwards reverses the order of its bulges and negates them.
Item arcs(std::vector<Point> points, std::vector<int32_t> bulges)
{
    return make_arc_track(wide, std::move(points), std::move(bulges), net);
}

Item via(Point at)
{
    return make_via(at, net);
}

/// It comes down from above to `end`.
Item long_track_to(Point end, int point_count)
{
    // Points go in 10 apart, highest first, and `left` at 0 puts the last one on `end`, where a
    // segment can meet it.
    Item item = track({});
    for (int left = point_count - 1; left >= 0; --left)
        item.append_point(end + Point{0, 10 * left});
    return item;
}

class ManualRouting : public testing::Test {
protected:
    void lay(const std::vector<LayerItem>& copper)
    {
        BoardBuilder builder;
        // With these planes, layer 4 counts as copper that can need a via or block one, and layer
        // 5 as silk, which swaps and corner moves pass over.
        builder.parameters().planes[inner_layer] = plane_signal_copper;
        builder.parameters().planes[silk_layer] = plane_silk_screen;
        for (const auto& [layer, item] : copper)
            builder.item(layer, item);
        builder.open();
        // Replaces the board of the case before, so that recorded changes start anew.
        board.emplace();
    }

    /// These work on the first item of the top layer.
    static PickHit top(int point) { return {art_layer_block(top_layer), 0, point}; }
    SwapResult swap_down(int point) { return art_swap_segment(*board, top(point), bottom_layer); }
    void neck(Point centre, int length)
    {
        // The pick has to find a section, so the centre must lie on a track or close beside it.
        // Length 0 necks the whole section.
        art_neck_segment(*board, *art_pick_routing_section({}, centre), {centre, length, narrow});
    }

    const ItemList& layer(int number) const { return board->layer(number); }

    std::optional<ArtBoard> board;
};

TEST_F(ManualRouting, SwappingAMiddleSegmentSplitsTheTrackAndSwappingBackHealsIt)
{
    lay({{top_layer, arcs({a, b, c, d}, {10, 20, 30, 0})}});
    // Segment 1 runs from b to c. It takes its bulge of 20 along, and the rest becomes two tracks
    // that need a via at b and at c to stay joined to it.
    swap_down(1);
    EXPECT_THAT(layer(top_layer), ElementsAre(arcs({a, b}, {10}), arcs({c, d}, {30})));
    EXPECT_THAT(layer(bottom_layer), ElementsAre(arcs({b, c}, {20})));
    EXPECT_THAT(layer(drilled_layer), ElementsAre(via(b), via(c)));

    art_swap_segment(*board, {art_layer_block(bottom_layer), 0, 0}, top_layer);
    EXPECT_THAT(layer(top_layer), ElementsAre(arcs({a, b, c, d}, {10, 20, 30, 0})));
    EXPECT_THAT(layer(bottom_layer), IsEmpty());
    EXPECT_THAT(layer(drilled_layer), IsEmpty());

    const ArtChanges changes = board->take_changes();
    // Only the top track is left in the record, once as gone and once as come and equal both
    // times. The bottom segment and the two vias, which existed only in between, do not appear.
    EXPECT_EQ(changes.items.gone, changes.items.come) << "what came and went needs no drawing";
    EXPECT_THAT(changes.items.come, SizeIs(1));
}

TEST_F(ManualRouting, ArcsKeepTheirSideWhicheverWayTheTracksRun)
{
    // The joined track runs the way the track already on the bottom ran. Joining b-c to {b, a}
    // gives c, b, a, so the segment is travelled backwards and its 50 becomes -50. In the last row
    // both neighbours are turned round instead, giving -10 and -30 while the 50 stays.
    const struct {
        ItemList bottom;
        Item expected;
    } cases[] = {
        {{track({a, b})}, arcs({a, b, c}, {0, 50})},
        {{track({b, a})}, arcs({c, b, a}, {-50, 0})},
        {{track({c, d})}, arcs({b, c, d}, {50, 0})},
        {{track({d, c})}, arcs({d, c, b}, {0, -50})},
        {{arcs({b, a}, {10}), arcs({d, c}, {30})}, arcs({a, b, c, d}, {-10, 50, -30})},
    };
    for (const auto& [bottom, expected] : cases) {
        lay({{top_layer, arcs({b, c}, {50})}});
        // The bottom list is written straight to the open board, so it is in place before the swap
        // looks for tracks to join.
        board->layer(bottom_layer) = bottom;
        swap_down(0);
        EXPECT_THAT(layer(bottom_layer), ElementsAre(expected));
    }
}

TEST_F(ManualRouting, SwapKeepsAViaOnlyWhileOtherCopperNeedsIt)
{
    // After the swap both b-c and a-b are on the bottom, so the via stays only for copper
    // elsewhere that is joined at b. A track counts when it has a point at b, not when it merely
    // runs through, and a pad counts when it is centred there. Antipads, silk and more bottom
    // copper give no reason to keep it.
    const struct {
        LayerItem other;
        bool kept;
    } cases[] = {
        {{inner_layer, make_pad(ItemKind::heat_relief, 0, b)}, true},
        {{inner_layer, make_pad(ItemKind::square_pad, 1, b)}, true},
        {{inner_layer, track({above_b, b, below_b})}, true},
        {{top_layer, track({above_b, b})}, true},
        {{top_layer, track({above_b, below_b})}, false},
        {{inner_layer, make_pad(ItemKind::square_pad, 1, just_off_b)}, false},
        {{inner_layer, track({above_b, below_b})}, false},
        {{inner_layer, make_pad(ItemKind::antipad, 0, b)}, false},
        {{silk_layer, track({above_b, b})}, false},
        {{bottom_layer, track({above_b, b, below_b})}, false},
    };
    for (const auto& [other, kept] : cases) {
        lay({{top_layer, track({b, c})}, {bottom_layer, track({a, b})}, {drilled_layer, via(b)}, other});
        swap_down(0);
        EXPECT_EQ(layer(drilled_layer), kept ? ItemList{via(b)} : ItemList{}) << other.layer;
    }
}

TEST_F(ManualRouting, SwappingBackLeavesNoViaForCopperThatOnlyPassesNear)
{
    // Runs 10 to the right of b, close enough to overlap a via there, but has no point at b.
    const Item passing = track({{2010, 1500}, {2010, 500}});
    lay({{top_layer, track({a, b, c})}, {bottom_layer, passing}});
    swap_down(1);
    EXPECT_THAT(layer(drilled_layer), ElementsAre(via(b)));

    // The segment is item 1 because the passing track was there first and was not joined to it.
    art_swap_segment(*board, {art_layer_block(bottom_layer), 1, 0}, top_layer);
    EXPECT_THAT(layer(top_layer), ElementsAre(track({a, b, c})));
    EXPECT_THAT(layer(bottom_layer), ElementsAre(passing));
    EXPECT_THAT(layer(drilled_layer), IsEmpty());
}

TEST_F(ManualRouting, NoSwapPutsAViaOnCopperOfAnotherNet)
{
    constexpr Point pin_near_b{2000, 1045};
    // The via at b goes through the whole board, so a track of another net 16 away blocks the swap
    // even on layer 4, which the segment neither leaves nor enters. At 30 away there is room, and
    // silk never blocks.
    const struct {
        std::vector<LayerItem> near_b;
        bool swapped;
    } cases[] = {
        {{{bottom_layer, make_track(wide, {{2016, 1500}, {2016, 500}}, net + 1)}}, false},
        {{{inner_layer, make_track(wide, {{2016, 1500}, {2016, 500}}, net + 1)}}, false},
        {{{top_layer, make_pad(ItemKind::round_pad, 1, pin_near_b, net + 1)}}, false},
        {{{bottom_layer, make_track(wide, {{2030, 1500}, {2030, 500}}, net + 1)}}, true},
        {{{silk_layer, make_track(wide, {{2016, 1500}, {2016, 500}}, net + 1)}}, true},
        // Copper of no net, such as a part's pad, is known to be the via's when the via's point lies on
        // copper that touches it, or when copper of the via's net, and of no other, touches it. Only copper
        // that was there before counts: not the segment laid across this track.
        {{{bottom_layer, make_track(wide, {{2016, 1500}, {2016, 500}})}}, false},
        {{{drilled_layer, make_pad(ItemKind::round_pad, 1, pin_near_b)}}, false},
        {{{bottom_layer, make_pad(ItemKind::round_pad, 1, pin_near_b)}}, false},
        {{{drilled_layer, make_pad(ItemKind::round_pad, 1, {2000, 1034})}}, true},
        {{{drilled_layer, make_pad(ItemKind::round_pad, 1, pin_near_b)},
          {inner_layer, track({pin_near_b, above_b})}},
         true},
        {{{drilled_layer, make_pad(ItemKind::round_pad, 1, pin_near_b)},
          {inner_layer, track({pin_near_b, above_b})},
          {bottom_layer, make_track(wide, {pin_near_b, {2500, 1045}}, net + 1)}},
         false},
        {{{bottom_layer, make_pad(ItemKind::round_pad, 1, pin_near_b)},
          {inner_layer, track({pin_near_b, above_b})}},
         false},
    };
    for (const auto& [near_b, swapped] : cases) {
        // The track goes in first, so that it stays item 0 of the top layer when a case adds a pad
        // there.
        std::vector<LayerItem> copper{{top_layer, track({a, b, c})}};
        copper.insert(copper.end(), near_b.begin(), near_b.end());
        lay(copper);
        EXPECT_EQ(swap_down(1), swapped ? SwapResult::swapped : SwapResult::via_would_short) << near_b.size();
        EXPECT_EQ(std::ranges::count(layer(drilled_layer), via(b)), swapped ? 1 : 0) << near_b.size();
        // A refused swap must leave the track whole and record nothing as new, so the check has to
        // come before any change that lasts.
        if (!swapped) {
            EXPECT_EQ(layer(top_layer).front(), track({a, b, c}));
            EXPECT_THAT(board->take_changes().items.come, IsEmpty());
        }
    }
}

TEST_F(ManualRouting, NewCopperVouchesForNoPad)
{
    constexpr Point just_above_b{2000, 1003};
    const Item pin = make_pad(ItemKind::round_pad, 1, {2000, 1045});
    // In the first case the segment is only 3 long, from b to just above it, so its two vias
    // overlap; the pin's centre is 45 from one and 42 from the other.
    const struct {
        std::vector<LayerItem> copper;
        int segment;
    } cases[] = {
        // Each via touches the pin and lies on the other.
        {{{top_layer, track({a, b, just_above_b, c})}, {drilled_layer, pin}}, 1},
        // The segment laid on the bottom runs through the pin and through the via's point.
        {{{top_layer, track({a, b, c})}, {bottom_layer, make_pad(ItemKind::round_pad, 1, {2045, 1000})}}, 1},
    };
    for (const auto& [copper, segment] : cases) {
        lay(copper);
        EXPECT_EQ(swap_down(segment), SwapResult::via_would_short) << copper.back().layer;
        EXPECT_EQ(layer(top_layer), ItemList{copper.front().item});
        EXPECT_THAT(board->take_changes().items.come, IsEmpty());
    }

    // With copper of the via's net joined to it, the pin is known to be the via's.
    lay({{top_layer, track({a, b, just_above_b, c})},
         {drilled_layer, pin},
         {inner_layer, track({{2000, 1045}, above_b})}});
    // The joined track on the inner layer existed before the swap, which is what makes the
    // difference from the first case above.
    EXPECT_EQ(swap_down(1), SwapResult::swapped);
    EXPECT_THAT(layer(drilled_layer), ElementsAre(pin, via(b), via(just_above_b)));
}

TEST_F(ManualRouting, AViaStaysOffAPadOfOddLengthThatItWouldJustTouch)
{
    constexpr int odd = 3;
    // The half sizes add up to 20.5 + 40.5 = 61. At x 2061 the edges meet, which already counts as
    // touching, and at 2062 they are 1 apart. Rounding each half down would give 60 and let 2061
    // pass. The sizes are set after lay() because they belong to the job that it opens.
    for (const auto& [x, swapped] : {std::pair{2061, false}, std::pair{2062, true}}) {
        lay({{top_layer, track({a, b, c})},
             {inner_layer, make_pad(ItemKind::square_finger_horizontal, odd, {x, 1000}, net + 1)}});
        // The via reaches 20.5 to the right of b, and the pad 40.5 to the left of x.
        job_parameters().sizes[via_size_index].round_pad = 41;
        job_parameters().sizes[odd].square_finger_length = 81;
        EXPECT_EQ(swap_down(1), swapped ? SwapResult::swapped : SwapResult::via_would_short) << x;
    }
}

TEST_F(ManualRouting, ASwappedBranchStaysConnectedAndADrilledPadNeedsNoVia)
{
    const Item pin = make_pad(ItemKind::round_pad, 1, c);
    // The branch leaves b for the bottom, so a via has to tie it to the trunk, whether the trunk
    // has a corner at b or runs straight through. At c the drilled pad already joins the layers.
    for (const Item& trunk : {track({above_b, b, below_b}), track({above_b, below_b})}) {
        lay({{top_layer, track({b, c})},
             {top_layer, trunk},
             {top_layer, track({c, d})},
             {drilled_layer, pin}});
        swap_down(0);
        EXPECT_THAT(layer(drilled_layer), ElementsAre(pin, via(b))) << trunk.point_count();
    }
}

TEST_F(ManualRouting, AnEndAnywhereOnADrilledPadGetsNoViaThatWouldDrillIntoIt)
{
    // The pad's centre is 20 above b, so b lies on the pad but off its centre. That is enough to
    // join the layers, and a via at b would cut into the pad's hole.
    const Item pin = make_pad(ItemKind::round_pad, 1, {2000, 1020});
    lay({{top_layer, track({b, c})}, {top_layer, track({b, above_b})}, {drilled_layer, pin}});
    swap_down(0);
    EXPECT_THAT(layer(drilled_layer), ElementsAre(pin));
    EXPECT_THAT(layer(bottom_layer), ElementsAre(track({b, c})));

    // Coming back, the segment stays an item of its own and is not joined to the other track that
    // starts at b.
    art_swap_segment(*board, {art_layer_block(bottom_layer), 0, 0}, top_layer);
    EXPECT_THAT(layer(top_layer), ElementsAre(track({b, above_b}), track({b, c})));
    EXPECT_THAT(layer(bottom_layer), IsEmpty());
}

TEST_F(ManualRouting, SwapLeavesASegmentOnASurfacePadAndTheOtherHalfOfARing)
{
    // A pad on one layer only cannot follow the segment, so a track ending on it stays, even when
    // the pad is centred a little off b. The last pad has the via size, and that one does not hold
    // the track.
    const struct {
        Item pad;
        bool swapped;
    } cases[] = {
        {make_pad(ItemKind::square_pad, 1, b), false},
        {make_pad(ItemKind::square_pad, 1, just_off_b), false},
        {make_pad(ItemKind::square_pad, 1, beside_b), true},
        {make_pad(ItemKind::round_pad, via_size_index, b), true},
    };
    for (const auto& [pad, swapped] : cases) {
        lay({{top_layer, track({a, b})}, {top_layer, pad}});
        EXPECT_EQ(swap_down(0), swapped ? SwapResult::swapped : SwapResult::left_alone);
        EXPECT_EQ(layer(bottom_layer), swapped ? ItemList{track({a, b})} : ItemList{}) << pad.points[0].x;
    }
    // The same pads now wait on the layer that the segment would move to. One item there means the
    // pad alone, two mean the pad and the segment.
    for (const auto& [pad, swapped] : cases) {
        lay({{top_layer, track({a, b})}, {bottom_layer, pad}});
        swap_down(0);
        EXPECT_EQ(layer(bottom_layer).size(), swapped ? 2 : 1) << pad.points[0].x;
    }

    // Both halves of the ring have the ends a and b, so a match by end points alone could not tell
    // them apart. Only the half that was picked may leave.
    lay({{top_layer, arcs({a, b, a}, {500, 500})}});
    swap_down(0);
    EXPECT_THAT(layer(top_layer), ElementsAre(arcs({b, a}, {500})));
}

TEST_F(ManualRouting, SwapJoinsOnePairOrElseLaysTheSegmentOnItsOwn)
{
    // In the first row b-c links a-b and c-d into one track, and the third track at b is left as
    // it is. In the second, joining would close a track on itself. In the third, the two tracks
    // would make 512 points in one item, and the segment is then joined to neither. A track that
    // is already full takes no further point.
    const struct {
        ItemList bottom;
        ItemList expected;
    } cases[] = {
        {{track({a, b}), track({above_b, b}), track({c, d})}, {track({above_b, b}), track({a, b, c, d})}},
        {{track({b, above_b, c})}, {track({b, above_b, c}), track({b, c})}},
        {{long_track_to(b, 300), long_track_to(c, 212)},
         {long_track_to(b, 300), long_track_to(c, 212), track({b, c})}},
        {{long_track_to(b, max_item_points)}, {long_track_to(b, max_item_points), track({b, c})}},
    };
    for (const auto& [bottom, expected] : cases) {
        lay({{top_layer, track({b, c})}});
        board->layer(bottom_layer) = bottom;
        swap_down(0);
        EXPECT_EQ(layer(bottom_layer), expected);
    }
}

TEST_F(ManualRouting, OneOfTheTracksAtAnEndTakesTheSegmentBack)
{
    // The pad at c joins the layers there, so the swap adds a via at b only.
    const Item pin = make_pad(ItemKind::round_pad, 1, c);
    lay({{top_layer, track({b, c})},
         {top_layer, track({b, a})},
         {top_layer, track({b, above_b})},
         {drilled_layer, pin}});
    swap_down(0);
    EXPECT_THAT(layer(bottom_layer), ElementsAre(track({b, c})));
    EXPECT_THAT(layer(drilled_layer), ElementsAre(pin, via(b)));

    // Two tracks start at b, and the segment extends just one of them. With all three on the top
    // layer again, the via at b has no more use and goes.
    art_swap_segment(*board, {art_layer_block(bottom_layer), 0, 0}, top_layer);
    EXPECT_THAT(layer(top_layer), ElementsAre(track({c, b, a}), track({b, above_b})));
    EXPECT_THAT(layer(bottom_layer), IsEmpty());
    EXPECT_THAT(layer(drilled_layer), ElementsAre(pin));
}

TEST_F(ManualRouting, NeckNarrowsItsLengthAndGrowsANeckThatItTouches)
{
    lay({{top_layer, track({b, a})}});
    // The click is 20 off the line and is taken to 1500 on it; 100 to each side gives 1600 to
    // 1400, listed in the track's own direction from b to a.
    neck({1500, 1020}, 200);
    EXPECT_THAT(layer(top_layer), UnorderedElementsAre(track({b, {1600, 1000}}), track({{1400, 1000}, a}),
                                                       track({{1600, 1000}, {1400, 1000}}, narrow)));
    // The whole rest from 1400 to a is necked. It meets the first neck at 1400 and has the same
    // size, so the two become one track.
    neck({1200, 1000}, 0);
    EXPECT_THAT(layer(top_layer), UnorderedElementsAre(track({b, {1600, 1000}}),
                                                       track({{1600, 1000}, {1400, 1000}, a}, narrow)));
}

TEST_F(ManualRouting, NeckAtTheLimits)
{
    // A neck of 20 reaches 10 to each side of the click. At the end a only the half inside the
    // track is left, up to 1010, and a click at 980 would give 970 to 990, wholly outside, so
    // nothing changes. A slanting segment is necked over its full length, and an arc track stays
    // as it is, even with a bulge of 0. Necking a track that is narrow already just adds the two
    // points.
    const struct {
        Item before;
        Point click;
        ItemList expected;
    } cases[] = {
        {track({a, above_b}), {1500, 1500}, {track({a, above_b}, narrow)}},
        {track({a, b}),
         {1000, 1000},
         {track({a, a}), track({{1010, 1000}, b}), track({a, {1010, 1000}}, narrow)}},
        {track({a, b, c}), {1000, 1000}, {track({{1010, 1000}, b, c}), track({a, {1010, 1000}}, narrow)}},
        {track({a, b}),
         {1500, 1000},
         {track({a, {1490, 1000}}), track({{1510, 1000}, b}), track({{1490, 1000}, {1510, 1000}}, narrow)}},
        {track({a, b}), {980, 1000}, {track({a, b})}},
        {track({a, b}, narrow), {1500, 1000}, {track({a, {1490, 1000}, {1510, 1000}, b}, narrow)}},
        {arcs({a, b}, {0}), {1500, 1000}, {arcs({a, b}, {0})}},
    };
    for (const auto& [before, click, expected] : cases) {
        lay({{top_layer, before}});
        neck(click, 20);
        EXPECT_EQ(layer(top_layer), expected) << click.x;
    }

    Item full = long_track_to(b, max_item_points);
    // With the same size and an end at b, this track would be joined to the new neck if it had
    // room for one more point.
    full.size_index = narrow;
    lay({{top_layer, track({b, c})}, {top_layer, full}});
    neck({2500, 1000}, 0);
    EXPECT_THAT(layer(top_layer), ElementsAre(full, track({b, c}, narrow)));
}

TEST_F(ManualRouting, ACornerOnAViaTakesAllItsCopperButNoSilk)
{
    lay({{top_layer, track({a, b})},
         {bottom_layer, track({above_b, b, c})},
         {drilled_layer, via(b)},
         {inner_layer, make_pad(ItemKind::antipad, 0, b)},
         {silk_layer, track({a, b})}});
    // Point 1 of the top track is its end at b, and the hits cover the other copper at that place
    // too.
    const PickHits points = art_corner_points(top(1));

    // The bottom track's next point is c, so moving b there would leave a segment of no length.
    // The whole move is refused, and the via does not go on ahead.
    EXPECT_FALSE(art_move_points(*board, points, c));
    EXPECT_THAT(layer(drilled_layer), ElementsAre(via(b)));

    EXPECT_TRUE(art_move_points(*board, points, below_b));
    EXPECT_THAT(layer(top_layer), ElementsAre(track({a, below_b})));
    EXPECT_THAT(layer(bottom_layer), ElementsAre(track({above_b, below_b, c})));
    EXPECT_THAT(layer(drilled_layer), ElementsAre(via(below_b)));
    // The antipad has to go with the via, or the via would stand in unbroken copper at its new
    // place.
    EXPECT_EQ(layer(inner_layer)[0].position(), below_b);
    EXPECT_THAT(layer(silk_layer), ElementsAre(track({a, b})));
}

TEST_F(ManualRouting, PadsHoldACornerAndACircleHasNone)
{
    // A pad holds the corner whether it is drilled or lies on the track's own layer only.
    for (const int pad_layer : {drilled_layer, top_layer}) {
        lay({{top_layer, track({a, b})}, {pad_layer, make_pad(ItemKind::round_pad, 1, b)}});
        EXPECT_THAT(art_corner_points(top(1)), IsEmpty());
    }
    // The via shares the circle's centre, yet picking that centre gives no points to move.
    lay({{top_layer, make_circle(wide, b, 100)}, {drilled_layer, via(b)}});
    EXPECT_THAT(art_corner_points(top(circle_centre)), IsEmpty());
}

TEST_F(ManualRouting, AConvertedConnectionBecomesAFixedTrackOnTheLayerItAsksFor)
{
    // With no layer asked for, the level connection goes to the top and the slanting one to the
    // bottom. A layer named at either end decides instead: the third row is level but goes to the
    // bottom, and the last is upright but goes to the top.
    const struct {
        RouteEnd from;
        RouteEnd to;
        int layer;
    } cases[] = {
        {{a}, {b}, top_layer},
        {{a}, {above_b}, bottom_layer},
        {{a}, {b, bottom_layer}, bottom_layer},
        {{b, top_layer}, {above_b, top_layer}, top_layer},
    };
    for (const auto& [from, to, expected_layer] : cases) {
        lay({});
        // The connection is put on the open board directly, and converting it must also take it
        // off this list.
        board->routes() = {{from, to, wide, false, net}};
        EXPECT_FALSE(art_route_needs_via(board->routes()[0]));
        art_convert_route(*board, 0, {});

        Item expected = track({from.position, to.position});
        // track() makes a track that is not fixed, so the flag has to be set for the comparison to
        // hold.
        expected.fixed = true;
        EXPECT_THAT(layer(expected_layer), ElementsAre(expected));
        EXPECT_THAT(board->routes(), IsEmpty());
    }
}

} // namespace
} // namespace tessel
