/*
 * Checks which pieces of copper the clearance check takes as joined, too close or unrelated, and
 * what it leaves in the job. Most cases build a board and pass it to trace(), which opens it, runs
 * the check and returns the last status; the flags and the trace groups are then read from the
 * shared job. Cases that need flags set beforehand, an answer to a question or an early stop open
 * the board and call the check themselves, since opening has to come first.
 */
#include "layout/checks/clearance_check.h"

#include "geometry/vector_font.h"
#include "layout/checks/check_fixture.h"
#include "support/shipped_font.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int signal_width = 4;

TEST(ClearanceCheck, ANearMissIsFlaggedInTheGapOnlyUnderTheClearance)
{
    // The stub ends 8 thou short of net B's track.
    const BoardBuilder board = two_routed_resistors().track(top_layer, {{1000, 1200}, {1380, 1200}});
    // With tracks 12 wide, the stub's edge is at 1386 and net B's at 1394. The flag goes midway,
    // at 1390, and a gap equal to the clearance passes.
    EXPECT_EQ(trace(board, 9), "1 gap error  flagged");
    EXPECT_THAT(flagged(ErrorFlagCode::gap), ElementsAre(Point{1390, 1200}));
    EXPECT_EQ(trace(board, 8), "0 gap errors  flagged");
}

TEST(ClearanceCheck, OnlySeparateCopperOnASharedLayerMakesAGap)
{
    // The centre lines are 15 apart and net A's track reaches 6 out, so at most 9 is left before
    // this track's own half width: under the default clearance of 10.
    const Item beside_the_track = make_track(signal_width, {{1015, 1100}, {1015, 1400}});
    const Item beside_a_pad = make_track(signal_width, {{960, 900}, {960, 1100}});
    const struct {
        const char* what;
        int layer;
        Item item;
        bool gap;
    } cases[] = {
        {"loose copper", top_layer, beside_the_track, true},
        {"the other side", bottom_layer, beside_the_track, false},
        {"the same net", top_layer, make_track(signal_width, {{1015, 1100}, {1015, 1400}, {1000, 1400}}),
         false},
        {"a drilled pad from an inner layer", 5, beside_a_pad, true},
        {"a drilled pad from the silk screen", 6, beside_a_pad, false},
        {"a via", drilled_layer, make_via({1030, 1200}), true},
        {"one line of a fill", top_layer,
         make_fill(signal_width, {{{2000, 0}, {2100, 0}}, {{1015, 1200}, {1200, 1200}}})[0], true},
    };
    for (const auto& c : cases) {
        BoardBuilder board = two_routed_resistors().item(c.layer, c.item);
        board.parameters().planes[5] = plane_signal_copper;
        board.parameters().planes[6] = plane_silk_screen;
        trace(board);
        EXPECT_EQ(!flagged(ErrorFlagCode::gap).empty(), c.gap) << c.what;
    }
}

TEST(ClearanceCheck, CopperTextTouchesATrackWhicheverWayItIsTurned)
{
    use_shipped_font();
    // Each origin puts the short track 100 along the text and 20 above its base line. Rotations 4
    // to 7 are mirrored: number 4 starts at x = 3100 and runs left.
    const Point origins[] = {{2900, 2980}, {2980, 3100}, {3100, 3020}, {3020, 2900},
                             {3100, 2980}, {2980, 2900}, {2900, 3020}, {3020, 3100}};
    for (int rotation = 0; rotation < 8; ++rotation) {
        trace(BoardBuilder{}
                  .track(top_layer, {{2995, 3000}, {3005, 3000}})
                  .item(top_layer, make_text(signal_width, origins[rotation], 50, rotation, "TESSEL")));
        EXPECT_EQ(job().trace_data->groups.size(), 1U) << rotation;
    }
}

TEST(ClearanceCheck, EveryStrokeOfACopperTextIsCopperOutToThePensEdge)
{
    use_shipped_font();
    constexpr int wide_pen = 11;
    const Item text = make_text(wide_pen, {3000, 3000}, 200, 0, "Egy");
    const int pen_radius = BoardBuilder{}.parameters().sizes[wide_pen].track / 2;
    // The strokes give the path of the pen's centre, so the ink reaches pen_radius beyond this
    // box. The tracks below end exactly on that outer edge, once at the left and once at the
    // bottom.
    Box inked{text.position(), text.position()};
    for (const FontStroke& stroke : font_text_strokes(text.text, text.position(), text.height))
        for (const Point point : stroke)
            inked = inked.including(point);
    for (const Point edge : {Point{inked.low.x - pen_radius, 3100}, Point{3300, inked.low.y - pen_radius}}) {
        trace(BoardBuilder{}.track(top_layer, {edge - Point{100, 100}, edge}).item(top_layer, text));
        EXPECT_EQ(job().trace_data->groups.size(), 1U) << edge.x;
    }
}

TEST(ClearanceCheck, TheCountIsOfTheGapFlagsAddedAndAGapBesideAnotherFlagAddsNone)
{
    const BoardBuilder board = two_routed_resistors()
                                   .track(top_layer, {{1000, 1200}, {1387, 1200}})
                                   .track(top_layer, {{1000, 1300}, {1387, 1300}});
    board.open();
    job().flags = {{{1394, 1200}, ErrorFlagCode::short_circuit}};
    RecordedProgress progress;
    ASSERT_TRUE(chk_clearance_check(4, {}, progress));
    EXPECT_EQ(progress.last_status, "1 gap error  flagged");
    // Both stubs end at 1393, one short of the track's edge at 1394, and the middle 1393.5 is cut
    // to 1393. The gap at y = 1200 has the short circuit flag beside it, so it is neither flagged
    // nor counted.
    EXPECT_THAT(flagged(ErrorFlagCode::gap), ElementsAre(Point{1393, 1300}));
    EXPECT_EQ(job().flags.size(), 2U);
}

TEST(ClearanceCheck, ReplacesItsOwnFlagsAndSaysWhenThereIsNoMoreRoom)
{
    BoardBuilder board;
    for (int i = 0; i < 200; ++i)
        board.via({1000 + 45 * i, 1000});
    board.open();
    job().flags = {{{50, 50}, ErrorFlagCode::gap}, {{1021, 1001}, ErrorFlagCode::angle}};
    RecordedProgress progress;
    ASSERT_TRUE(chk_clearance_check(10, {}, progress));
    // The 200 vias have 199 gaps between neighbours, but the angle flag that is kept and 127 new
    // ones fill the buffer. The old gap flag was removed first and takes no room.
    EXPECT_EQ(progress.last_status, "127 gap errors  flagged (FLAG BUFFER FULL)");
    EXPECT_EQ(job().flags[0].code, ErrorFlagCode::angle);
    EXPECT_EQ(job().flags[1].position, (Point{1067, 1000})) << "the first gap has a flag beside it already";
    EXPECT_TRUE(job_is_modified());
}

TEST(ClearanceCheck, EscapeLeavesNoTraceDataBehind)
{
    for (const char* status : {"Phase 1a : layers  1 and  1", "Phase 1b : layers 0 and  1", "Phase 2"}) {
        // This full run leaves trace data in the job, so the stopped run has to clear it and not
        // merely refrain from storing its own.
        trace(two_routed_resistors());
        RecordedProgress progress;
        progress.escape_at = status;
        // Stopping is not a failure: the result is still a success, and only the status tells of
        // the abort.
        EXPECT_TRUE(chk_clearance_check(10, {}, progress));
        EXPECT_EQ(progress.last_status, "Artwork check aborted.");
        EXPECT_FALSE(job().trace_data);
    }
}

TEST(ClearanceCheck, PlanePadsOffThePlanesCountAsRoundPadsAndStaySoOnlyOnYes)
{
    for (const bool yes : {false, true}) {
        two_routed_resistors().item(top_layer, make_pad(ItemKind::antipad, 1, {1040, 1200})).open();
        CheckProgress progress;
        ASSERT_TRUE(chk_clearance_check(
            10, [&](const UserQuestion&) { return yes; }, progress));
        // Taken as a round pad, the antipad reaches from 1040 down to 1010 and the track's edge is
        // at 1006, hence 1008. The answer does not change the flags, only the kind the item has
        // afterwards.
        EXPECT_THAT(flagged(ErrorFlagCode::gap), ElementsAre(Point{1008, 1200}));
        EXPECT_EQ(job().layers[top_layer].back().kind, yes ? ItemKind::round_pad : ItemKind::antipad);
    }
}

TEST(ClearanceCheck, RefusesPlanesWhosePadsCannotBeIsolated)
{
    BoardBuilder board =
        two_resistors().via({2000, 2000}).item(drilled_layer, make_pad(ItemKind::round_pad, 3, {}));
    board.parameters().sizes[via_size_index].drill = 0;
    board.parameters().heat_reliefs = {};
    // The same sizes pass while there is no power plane; the missing drill and antipad values
    // matter once a net is given plane 5.
    EXPECT_EQ(trace(board), "0 gap errors  flagged");
    EXPECT_EQ(trace(board.power_net("GND", {}, 5)),
              "Power planes cannot be checked correctly because of the following errors :-\n\n"
              "No drill diameter for size code 0\n"
              "No antipad clearance for drill of   0.032 in diameter.\n");
    EXPECT_FALSE(job().trace_data);
    EXPECT_THAT(job().flags, IsEmpty());
}

} // namespace
} // namespace tessel
