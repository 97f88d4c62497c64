// What each step of the rip-up router does to a board.
#include "routing/ripup/router_fixture.h"

namespace tessel::ripup {
namespace {

using enum RouterStep;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

// The second run builds the board afresh from the same seed and compares the whole design, so a
// routing choice that hung on memory addresses or on timing would show up here as a difference.
TEST(RipupSteps, ABoardIsRoutedCompletelyCleanlyAndTheSameEachTime)
{
    const Design design = routed(tangled_chips(1).design());
    EXPECT_THAT(design.routes, IsEmpty());
    EXPECT_EQ(faults_of(design), "");
    EXPECT_TRUE(design == routed(tangled_chips(1).design()));
}

TEST(RipupSteps, RipUpFinishesABoardThatTheCostStepsCannot)
{
    // On one layer, the short net goes first and closes the only way out of the pocket that J3 lies in.
    BoardBuilder board = two_pins({1400, 1000}, {1600, 1000});
    board.part("J3", "PIN", {1500, 800}).part("J4", "PIN", {1500, 1300}).net("", {"J3.1", "J4.1"});
    // These are the walls of the pocket: they stand at x 1400 and 1600 and meet at y 700, with J3
    // between them at (1500, 800). The track is fixed because fixed copper stays unless a pass
    // sets rip_fixed_routes, so the short net is what has to give way.
    board.item(top_layer, fixed(make_track(1, {{1400, 940}, {1400, 700}, {1600, 700}, {1600, 940}})));
    RouterParameters& router = board.parameters().router;
    router.layers[0].direction = RoutingDirection::any;
    router.layers[1].enabled = false;

    enable_only(router, {signal_cost});
    EXPECT_THAT(routed(board.design()).routes, SizeIs(1));
    // This run starts again from the unrouted board, not from the result above, so the added
    // signal_rip_retry alone accounts for the step from one open connection to none.
    enable_only(router, {signal_cost, signal_rip_retry});
    const Design design = routed(board.design());
    EXPECT_THAT(design.routes, IsEmpty());
    EXPECT_EQ(faults_of(design), "");
}

/// One layer, on which net 1 is laid from edge to edge across the way of net 2.
BoardBuilder crossing_nets(const Item& laid)
{
    BoardBuilder board = two_pins({550, 1200}, {2450, 1200}).item(top_layer, laid);
    board.part("J3", "PIN", {1500, 800}).part("J4", "PIN", {1500, 1600}).net("", {"J3.1", "J4.1"});
    board.parameters().router.layers[1].enabled = false;
    enable_only(board.parameters().router, {signal_rip_retry});
    // With a single pass, the net that loses the crossing at (1500, 1200) stays open. Callers can
    // therefore expect exactly one open connection, whether or not the laid track is ripped up.
    board.parameters().router.step(signal_rip_retry).pass_count = 1;
    return board;
}

TEST(RipupSteps, FixedRoutesAreRippedUpOnlyOnRequestAndAreaCopperNever)
{
    // The last argument puts the track in net 1, whose two pins lie at its ends, so net 1 starts
    // out complete and only net 2 is open.
    const Item track =
        make_track(BoardBuilder{}.parameters().signal_size_index, {{550, 1200}, {2450, 1200}}, 1);
    // Tells whether the laid item is still there, unchanged and as the only track. If it is ripped
    // up, net 2 takes its place and net 1 is the open connection; if it stays, net 2 is. The count
    // and the fault check hold either way.
    const auto survives = [](const Item& laid, bool rip_fixed) {
        BoardBuilder board = crossing_nets(laid);
        for_all_passes(board.parameters().router,
                       [&](RouterPassSettings& pass) { pass.rip_fixed_routes = rip_fixed; });
        const Design design = routed(board.design());
        EXPECT_THAT(design.routes, SizeIs(1));
        EXPECT_EQ(faults_of(design), "");
        return tracks_of(design) == ItemList{laid};
    };
    // An ordinary track goes even without the request, and a fixed one only with it. An item
    // marked new stays although the request is made.
    EXPECT_FALSE(survives(track, false));
    EXPECT_TRUE(survives(fixed(track), false));
    EXPECT_FALSE(survives(fixed(track), true));
    EXPECT_TRUE(survives(marked_new(track), true));
}

TEST(RipupSteps, FinalOptimiseCutsViasAndLosesNothing)
{
    BoardBuilder board = tangled_chips(2);
    board.parameters().router.step(final_optimise).enabled = false;
    // The step is switched off for this run, so that all its gains are left for the second run,
    // which starts from the routed board with final_optimise alone.
    Design before = routed(board.design());
    enable_only(before.parameters.router, {final_optimise});
    const Design after = routed(before);
    EXPECT_LT(via_count(after), via_count(before));
    // Compared with the earlier list and not with an empty one: the step may not open a
    // connection, whatever the first run left undone.
    EXPECT_EQ(after.routes, before.routes);
    EXPECT_EQ(faults_of(after), "");
}

// Net 1 straight along y 1500 cuts net 2 at x 1300 and 1700 and net 3 at x 1150, 1200, 1450 and
// 1550. Net 2 straight along y 1900 cuts net 3 again at x 1450 and 1550. So two new paths both
// claim net 3, which must still be taken up and laid again only once.
TEST(RipupSteps, OptimiseReplacesARouteOnceThoughTwoNewPathsCrossIt)
{
    // On one layer, net 1 can go straight only across nets 2 and 3, and net 2 then only across net 3.
    const std::vector<Point> detours[] = {
        {{1000, 1500}, {1000, 800}, {2000, 800}, {2000, 1500}},
        {{1300, 1900}, {1300, 1000}, {1700, 1000}, {1700, 1900}},
        {{1150, 2300},
         {1150, 1200},
         {1200, 1200},
         {1200, 2200},
         {1450, 2200},
         {1450, 1200},
         {1550, 1200},
         {1550, 2300}},
    };
    BoardBuilder board = empty_board({2500, 2500});
    // The counter ties everything together: net 2 gets pins J3 and J4 at the ends of the second
    // detour. The nets must be added in this order for the code given to each track to match its
    // net.
    for (int net = 1; const std::vector<Point>& detour : detours) {
        const std::string a = strprintf("J%d", 2 * net - 1);
        const std::string b = strprintf("J%d", 2 * net);
        board.part(a, "PIN", detour.front()).part(b, "PIN", detour.back()).net("", {a + ".1", b + ".1"});
        board.track(top_layer, detour, net++);
    }
    RouterParameters& router = board.parameters().router;
    router.layers[0].direction = RoutingDirection::any;
    router.layers[1].enabled = false;
    enable_only(router, {final_optimise});
    router.step(final_optimise).pass_count = 1;
    // Since pass_count is 1, the settings of the first pass are the only ones that matter.
    RouterPassSettings& pass = router.passes(final_optimise)[0];
    pass.major_overshoot = pass.minor_overshoot = 100;
    pass.max_ripup_depth = 3;
    pass.optimise_order = 1; // The longest first.

    const Design design = routed(board.design());
    // A net 3 that was put back twice would give a fourth track. Two points to a track mean that
    // each now runs straight from pin to pin.
    EXPECT_THAT(tracks_of(design), testing::AllOf(SizeIs(3), testing::Each(Field(&Item::points, SizeIs(2)))));
    EXPECT_THAT(design.routes, IsEmpty());
}

TEST(RipupSteps, PowerPatternRunsFixedBusesBetweenThePinRows)
{
    // Only a part that is longer than its rows are apart has pin rows.
    BoardBuilder board = empty_board().outline({"CORNERS", {{.offset = {300, 0}}, {.offset = {-100, 300}}}});
    // The pads are 400 apart in x and 300 in y, so the part is longer than its rows are apart. IC1
    // gets its pins at (1300, 1000) and (900, 1300), and those of IC2 lie 700 further right.
    board.part("IC1", "CORNERS", {1000, 1000}).part("IC2", "CORNERS", {1700, 1000});
    board.power_net("GND", {"IC1.1", "IC2.1"}).power_net("VCC", {"IC1.2", "IC2.2"});
    enable_only(board.parameters().router, {power_pattern});
    const int wide = board.parameters().power_size_index;
    // Each bus lies 75 inside its own row, a quarter of the 300 between the rows: 1000 + 75 for
    // GND and 1300 - 75 for VCC. Short stubs lead from it to the pins.
    EXPECT_THAT(
        routed(board.design()).layers[bottom_layer],
        ElementsAre(fixed(make_track(wide, {{1300, 1000}, {1300, 1075}, {2000, 1075}, {2000, 1000}}, 1)),
                    fixed(make_track(wide, {{900, 1300}, {900, 1225}, {1600, 1225}, {1600, 1300}}, 2))));
}

TEST(RipupSteps, TheTracksOfAMemoryBusJogAtOnePlace)
{
    // The second connection is the shorter, so left to itself it would jog further to the left.
    BoardBuilder board = two_pins({1000, 1000}, {2000, 1050});
    board.part("J3", "PIN", {700, 1100}).part("J4", "PIN", {1800, 1150}).net("", {"J3.1", "J4.1"});
    // This pair climbs 150 where the other two climb 50, and it has to be left open, as net 3 at
    // the end shows.
    board.part("J5", "PIN", {1000, 1500}).part("J6", "PIN", {2000, 1650}).net("too steep", {"J5.1", "J6.1"});
    enable_only(board.parameters().router, {signal_memory});

    const Design design = routed(board.design());
    const ItemList& tracks = design.layers[bottom_layer];
    ASSERT_THAT(tracks, SizeIs(2));
    // Both tracks climb their 50 between x 1450 and 1500, although their ends lie at different
    // places. They thus stay 100 apart in y on either side of the jog.
    EXPECT_THAT(tracks[0].points,
                ElementsAre(Point{2000, 1050}, Point{1500, 1050}, Point{1450, 1000}, Point{1000, 1000}));
    EXPECT_THAT(tracks[1].points,
                ElementsAre(Point{1800, 1150}, Point{1500, 1150}, Point{1450, 1100}, Point{700, 1100}));
    EXPECT_THAT(design.routes, ElementsAre(Field(&RouteEntry::net_code, 3)));
}

/// One layer, cut in two by a column of pins 100 apart, between which only the given ones leave a gap.
BoardBuilder fenced_board(int32_t pad, std::initializer_list<int32_t> gaps)
{
    BoardBuilder board = empty_board({2500, 1500});
    board.parameters().sizes[1].round_pad = pad;
    // The pins are numbered from J11, which leaves the lower numbers to the tests. A gap is named
    // by its middle, so 1050 is the one between the pins at y 1000 and 1100. The others are
    // plugged by a stub 10 long that belongs to no net, including the place above the last pin.
    for (int32_t y = 500, number = 11; y <= 1500; y += 100) {
        board.part(strprintf("J%d", number++), "PIN", {1500, y});
        if (std::ranges::count(gaps, y + 50) == 0)
            board.item(top_layer, marked_new(make_track(0, {{1500, y + 45}, {1500, y + 55}})));
    }
    board.parameters().router.layers[0].direction = RoutingDirection::any;
    board.parameters().router.layers[1].enabled = false;
    enable_only(board.parameters().router, {signal_cost});
    return board;
}

TEST(RipupSteps, ATrackNecksDownOnlyWhereItMust)
{
    // Pads of 70 at a distance of 100 leave 30. A track of 12 in the middle has 9 on either side,
    // which is too little here, while one of 8 has 11 and passes.
    BoardBuilder board = fenced_board(70, {1050});
    board.part("J1", "PIN", {1000, 1000}).part("J2", "PIN", {2000, 1100}).net("", {"J1.1", "J2.1"});
    EXPECT_THAT(routed(board.design()).routes, SizeIs(1));

    for_all_passes(board.parameters().router,
                   [](RouterPassSettings& pass) { pass.neck_and_bend = pass.allow_necking; });
    const Design design = routed(board.design());
    std::vector<int32_t> widths;
    // The stubs in the fence are tracks too, but have net code 0. An item has one size along its
    // whole length, so a connection that necks down is made of three items.
    for (const Item& track : tracks_of(design))
        if (track.net_code != 0)
            widths.push_back(design.parameters.sizes[track.size_index].track);
    EXPECT_THAT(widths, ElementsAre(12, 8, 12));
    EXPECT_THAT(design.routes, IsEmpty());
}

TEST(RipupSteps, BendingTakesTwoTracksThroughOneGapInAPinRow)
{
    // With every other gap plugged, both nets need the one at 1050. Pads of 36 leave 64 there,
    // enough for two tracks of 12 with 40 to share between them and the pads.
    BoardBuilder board = fenced_board(36, {1050});
    board.part("J1", "PIN", {1000, 900}).part("J2", "PIN", {2000, 900}).net("", {"J1.1", "J2.1"});
    board.part("J3", "PIN", {1000, 1200}).part("J4", "PIN", {2000, 1200}).net("", {"J3.1", "J4.1"});
    // A track centred 25 from a pin would have its edge only 1 from the pad: 25 - 18 - 6. Without
    // bending, the second net therefore stays open.
    for_all_passes(board.parameters().router, [](RouterPassSettings& pass) { pass.pitch = 25; });
    EXPECT_THAT(routed(board.design()).routes, SizeIs(1));

    for_all_passes(board.parameters().router,
                   [](RouterPassSettings& pass) { pass.neck_and_bend = pass.allow_bending; });
    const Design design = routed(board.design());
    EXPECT_THAT(design.routes, IsEmpty());
    EXPECT_EQ(faults_of(design), "");
}

TEST(RipupSteps, TracksEndExactlyOnPinsThatLieOffTheGrid)
{
    const std::pair<Point, Point> cases[] = {
        {{1020, 1000}, {1050, 1300}}, // The start's shift reaches the target.
        {{1000, 1000}, {1310, 1070}}, // The target's shift reaches the start.
        {{1010, 1005}, {1020, 990}},  // Both lie in one cell.
    };
    for (const auto& [a, b] : cases) {
        BoardBuilder board = two_pins(a, b).part("IC1", "DIL8", {1800, 1500});
        enable_only(board.parameters().router, {signal_cost});
        const Design design = routed(board.design());
        std::vector<Point> ends;
        // A connection may consist of several tracks, so the ends of all are collected and the two
        // pins need only be among them. The points are compared exactly; a track that stopped at
        // the nearest grid point would fail.
        for (const Item& track : tracks_of(design))
            ends.insert(ends.end(), {track.points.front(), track.points.back()});
        EXPECT_THAT(ends, Contains(a));
        EXPECT_THAT(ends, Contains(b));
        EXPECT_EQ(faults_of(design), "");
    }
}

TEST(RipupSteps, ScatteredOffGridBoardsStayCleanWithEveryOptionOn)
{
    for (unsigned seed = 0; seed < 3; ++seed) {
        std::mt19937 random{seed};
        const auto jitter = [&] { return static_cast<int32_t>(random() % 40); };
        BoardBuilder board = empty_board({1850, 1300});
        // The sequence of std::mt19937 is set by the standard, and the braces make the x jitter
        // come before the y jitter, so a seed gives the same board everywhere.
        for (int i = 0; i < 9; ++i)
            board.part(strprintf("C%d", i + 1), "SMD2",
                       {750 + i % 3 * 350 + jitter() - (i % 2 ? 0 : 100), 650 + i / 3 * 200 + jitter()},
                       i % 4 == 3 ? 6 : 0);
        // As 4 and 9 have no common factor, each second pin is used exactly once, and no part is
        // joined to itself: C1.1 goes to C3.2, and C9.1 to C8.2.
        for (int i = 0; i < 9; ++i)
            board.net("", {strprintf("C%d.1", i + 1), strprintf("C%d.2", (i * 4 + 2) % 9 + 1)});
        RouterParameters& router = board.parameters().router;
        router.layers[2].enabled = seed == 2;
        for_all_passes(router, [](RouterPassSettings& pass) {
            pass.neck_and_bend = pass.allow_necking | pass.allow_bending;
            pass.optimise_order = 3;
        });
        const Design design = routed(board.design());
        EXPECT_THAT(design.routes, IsEmpty()) << seed;
        EXPECT_EQ(faults_of(design), "") << seed;
    }
}

} // namespace
} // namespace tessel::ripup
