/*
 * Compares the groups of joined copper found by the clearance check with the nets, and checks the
 * report text and the short circuit flags. The order is fixed: the board is opened and traced
 * first, and the connectivity check then reads the trace data kept in the job, so it can run again
 * without a new trace. An empty report means that the wiring agrees with the nets. The cases cover
 * shorts, broken nets, pins without a net, pins without a place and power planes.
 */
#include "layout/checks/connectivity_check.h"

#include "layout/checks/check_fixture.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Traces first because the check fails without trace data. The result is dereferenced unchecked,
// so this suits only boards on which the check succeeds.
std::string report_on(const BoardBuilder& board)
{
    trace(board);
    CheckProgress progress;
    return *chk_connectivity_check(progress);
}

TEST(ConnectivityCheck, NeedsATraceAndPassesARoutedBoard)
{
    CheckProgress progress;
    two_routed_resistors().open();
    EXPECT_FALSE(chk_connectivity_check(progress));

    EXPECT_EQ(report_on(two_resistors()
                            .track(top_layer, {{1010, 1010}, {1000, 1250}})
                            .via({1000, 1260})
                            .track(bottom_layer, {{1000, 1270}, {1000, 1500}})
                            .track(top_layer, {{1400, 1000}, {1400, 1500}})),
              "");
}

TEST(ConnectivityCheck, ABridgeIsReportedAndFlaggedWhereItOverlaps)
{
    // The vias form a group without pads ahead of the shorted one.
    const BoardBuilder board =
        two_routed_resistors().via({100, 100}).via({110, 100}).track(top_layer, {{1000, 1000}, {1366, 1000}});
    // The stub's round end reaches 1366 + 6 = 1372 and the pad of R1.2 begins at 1400 - 30 = 1370,
    // so the overlap is flagged at its middle, 1371.
    EXPECT_EQ(report_on(board), "------------------ Shorted Signals ---------------------------\n"
                                "Signal\n"
                                "R1.1      R2.1      \n"
                                "    --- shorted to signal ---\n"
                                "R1.2      R2.2      \n"
                                "Short circuit(s) detected at:-\n"
                                "X 1371 Y 1000  (flagged)\n");
    EXPECT_THAT(flagged(ErrorFlagCode::short_circuit), ElementsAre(Point{1371, 1000}));

    CheckProgress progress;
    // A flag of another kind on the same spot counts as already flagged, so no second one is added
    // there.
    job().flags[0].code = ErrorFlagCode::angle;
    EXPECT_THAT(*chk_connectivity_check(progress), EndsWith("(already flagged)\n"));
    job().flags.assign(max_error_flags, {});
    EXPECT_THAT(*chk_connectivity_check(progress), EndsWith("(cannot flag: buffer full)\n"));
}

TEST(ConnectivityCheck, EachOfTwoCrossingsIsLocated)
{
    report_on(two_resistors()
                  .track(top_layer, {{1000, 1000}, {1500, 1200}, {1500, 1300}})
                  .track(top_layer, {{1500, 1300}, {1000, 1500}})
                  .track(top_layer, {{1400, 1000}, {1400, 1500}}));
    const std::vector<Point> points = flagged(ErrorFlagCode::short_circuit);
    ASSERT_EQ(points.size(), 2U);
    // At x = 1400 the first track has risen to 1000 + 400 * 200 / 500 = 1160, and the second is at
    // 1300 + 100 * 200 / 500 = 1340. The boxes allow 2 either way.
    EXPECT_TRUE((Box{{1398, 1158}, {1402, 1162}}.contains(points[0])));
    EXPECT_TRUE((Box{{1398, 1338}, {1402, 1342}}.contains(points[1])));
}

TEST(ConnectivityCheck, AShortDrawnOnPurposeIsFoundByTryingEveryCutWhichCanBeStopped)
{
    report_on(two_routed_resistors()
                  .track(top_layer, {{1000, 1000}, {1200, 800}})
                  .track(top_layer, {{1200, 800}, {1400, 1000}}));
    // These tracks meet the pads and each other end to end, so no single overlap stands out as the
    // fault. All three joints are flagged, as a cut at any of them parts the nets.
    EXPECT_THAT(flagged(ErrorFlagCode::short_circuit),
                UnorderedElementsAre(Point{1000, 1000}, Point{1200, 800}, Point{1400, 1000}));

    struct : CheckProgress {
        void EnableStop(bool now) override { offered = now; }
        bool StopRequested() override { return offered; }
        bool offered = false;
    } stopping;
    EXPECT_THAT(*chk_connectivity_check(stopping), HasSubstr("shorted to signal"));
    EXPECT_THAT(job().flags, IsEmpty());
    EXPECT_FALSE(stopping.offered);
}

TEST(ConnectivityCheck, PadsOfNoNetAreNamedByTheirPinOrTheirPlace)
{
    BoardBuilder board = two_routed_resistors().part("C1", "AXIAL", {2000, 2000}).pads();
    // C1 belongs to no net, so the track between its pins makes them pins that should not be
    // connected. The loose pad below lies on net A's track and has no pin, so the report gives its
    // place, in thousands of the flag's units.
    board.track(top_layer, {{2000, 2000}, {2400, 2000}})
        .item(top_layer, make_pad(ItemKind::round_pad, 1, {1000, 1200}));
    EXPECT_EQ(report_on(board), "------------------ Shorted Signals ---------------------------\n"
                                "Signal\n"
                                "R1.1      R2.1      \n"
                                "    --- shorted to  ---\n"
                                "Pad at X  1.000 Y  1.200  \n"
                                "Short circuit(s) detected at:-\n"
                                "X 1000 Y 1200  (flagged)\n"
                                "--------- Pins that should not have connections --------------\n"
                                "C1.1      C1.2      \n*\n");
}

TEST(ConnectivityCheck, APinListedTwiceDoesNotHideAShort)
{
    BoardBuilder board;
    board.part("R1", "AXIAL", {1000, 1000}).part("R2", "AXIAL", {1000, 1500});
    // Net A has three entries but two pins, and the track joins three pads, the third being R1.2.
    // Comparing the counts alone would find three of each and miss the short.
    board.net("A", {"R1.1", "R2.1", "R1.1"}).pads();
    board.track(top_layer, {{1400, 1000}, {1000, 1000}, {1000, 1500}});
    EXPECT_THAT(report_on(board), HasSubstr("--- shorted to  ---\nR1.2"));
}

TEST(ConnectivityCheck, ACutTrackAndPinsThatLieNowhereAreWiringErrors)
{
    BoardBuilder board;
    board.part("R1", "AXIAL", {1000, 1000})
        .part("R2", "AXIAL")
        .part("R3", "NOSUCH", {3000, 3000})
        .part("R4", "AXIAL", {1000, 2000});
    // R2 has no position, R3 an unknown outline, R4 no pin 3, and R9 does not exist. R4.1 does
    // have a pad, but it is listed with them because nothing joins it to another pin of the net.
    board.net("A", {"R1.1", "R1.2"}).net("B", {"R2.1", "R3.1", "R4.1", "R4.3", "R9.1"}).pads();
    board.track(top_layer, {{1000, 1000}, {1150, 1000}}).track(top_layer, {{1250, 1000}, {1400, 1000}});
    EXPECT_EQ(report_on(board), "------------------ Wiring Errors -----------------------------\n"
                                "Error in signal :-\n"
                                "R1.1      R1.2      \n"
                                "Subnet R1.1      \n"
                                "not connected to :-\n"
                                "Subnet R1.2      \n"
                                "*\n*\n"
                                "Error in signal :-\n"
                                "R2.1      R3.1      R4.1      R4.3      R9.1      \n"
                                "No connection to node(s) :-\n"
                                "R2.1      R3.1      R4.1      R4.3      R9.1      \n");
}

TEST(ConnectivityCheck, PinsOnOnePointAreJoinedUnlessOnOppositeSides)
{
    const auto stacked = [](const char* outline, int rotation) {
        return BoardBuilder{}.part("R1", "SMD2", {1000, 1000}).part("R2", outline, {1000, 1000}, rotation);
    };
    // The board has no nets, so two pins that are joined show up as connected without reason.
    // Rotation 4 puts R2 on the other side, where its surface pads cannot meet those of R1, but
    // drilled pins reach both sides.
    EXPECT_THAT(report_on(stacked("AXIAL", 0)), EndsWith("R1.1      R2.1      \n*\n"));
    EXPECT_EQ(report_on(stacked("SMD2", 4)), "");
}

TEST(ConnectivityCheck, APlaneJoinsEveryDrilledPadThatNoAntipadClears)
{
    const auto with_antipad_off_centre_by = [](int offset) {
        BoardBuilder board;
        for (HeatRelief& relief : board.parameters().heat_reliefs)
            relief.antipad_clearance = 15;
        board.part("R1", "AXIAL", {1000, 1000}).part("R2", "AXIAL", {1000, 1500});
        board.power_net("GND", {"R1.1", "R2.1"}, 5).net("B", {"R1.2", "R2.2"}).pads();
        return board.track(top_layer, {{1400, 1000}, {1400, 1500}})
            .item(5, make_pad(ItemKind::antipad, 1, {1400, 1000}))
            .item(5, make_pad(ItemKind::antipad, 1, {1400 - offset, 1500}));
    };
    // With a clearance of 15, an antipad may lie up to 15 off the pad's centre and still clear it.
    // At 16 the plane reaches R2.2 and shorts net B to GND, and the flag goes on that pad.
    EXPECT_EQ(report_on(with_antipad_off_centre_by(15)), "");
    EXPECT_THAT(report_on(with_antipad_off_centre_by(16)), HasSubstr("shorted to signal"));
    EXPECT_THAT(flagged(ErrorFlagCode::short_circuit), ElementsAre(Point{1400, 1500}));
}

} // namespace
} // namespace tessel
