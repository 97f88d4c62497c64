// The four dialogs between placement and manufacture: digitiser, silk screen, checks and netcode
// reconstruction.
#include "layout/checks/check_fixture.h"
#include "support/ui/app_driver.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Works the artwork dialogs by menu path and button label, then checks what they show and what
// they leave in the job. A test opens a board under one of these menu items, drives the dialog
// through the app driver, and reads the job and its parameters. The prefix in the last two labels
// tells the two Start buttons of the check dialog apart. The tracer leaves trace data in the job
// and the connectivity check needs it, so the tracer has to run first.
constexpr const char* digitiser = "Artwork/Pads && Tracks Digitise";
constexpr const char* silk_screen = "Artwork/Silk Screen Generation";
constexpr const char* checks = "Artwork/Trace/Check Artwork";
constexpr const char* netcodes = "File/Maintenance/Reconstruct Netcodes";
constexpr const char* start_tracer = "Clearance Check & Connectivity Tracer/Start";
constexpr const char* start_connectivity = "Connectivity Checker/Start";

struct LayoutDialogs : testing::Test {
    void open(const BoardBuilder& board, const char* menu_item)
    {
        app.menu("File/New Job");
        board.open();
        app.menu(menu_item);
    }

    void escape_during_run(const char* start)
    {
        // The interrupt is set up before the press, because the checks below must happen while the
        // run that the press starts is still going on.
        app.interrupt_when([&] { return app.shows("Phase 1a"); });
        app.press(start);
        EXPECT_FALSE(app.is_enabled(start));
        EXPECT_FALSE(app.is_enabled("Close"));
        app.key(Qt::Key_Escape);
    }

    AppDriver app;
};

// Two resistors without tracks. Pins 1 form net A; pins 2 form GND on plane layer 5, which is the
// entry ticked later in the power plane list.
BoardBuilder placed_board()
{
    BoardBuilder board;
    board.part("R1", "AXIAL", {1000, 1000}).part("R2", "AXIAL", {1000, 1500});
    return board.net("A", {"R1.1", "R2.1"}).power_net("GND", {"R1.2", "R2.2"}, 5);
}

TEST_F(LayoutDialogs, ADigitisedBoardWithAPlanePassesTheChecks)
{
    open(placed_board(), digitiser);
    app.press("Digitise Partpads");
    EXPECT_FALSE(app.is_enabled("Digitise Partpads"));
    app.choose("Routing", "Manual");
    app.choose("Scope", "One Named Net");
    app.fill("Vert. Layer", "1");
    app.press("Digitise Tracks");
    app.double_click("A");
    app.press("Create PowerPlane");
    app.tick("Layer  5  GND");
    app.press("Create");
    app.press("Ok");
    // Only net A was picked, and its two pins differ in y alone, so one straight track joins them.
    // GND gets its plane and no track.
    EXPECT_THAT(job().layers[top_layer], SizeIs(1));
    EXPECT_EQ(job_parameters().digitiser.vertical_layer, 1);
    EXPECT_EQ(job_parameters().size_usage[1], used_as_drill | used_as_round_pad);

    app.menu(checks);
    app.press(start_connectivity);
    EXPECT_THAT(app.answer(), HasSubstr("There is no trace data."));
    app.press("Only 0/90 degree angles");
    EXPECT_TRUE(app.shows("0 errors flagged"));
    app.press(start_tracer);
    app.press(start_connectivity);
    EXPECT_TRUE(app.shows("Check complete - no errors found"));
    app.press("Close");
    EXPECT_EQ(app.module(), "util2");
}

TEST_F(LayoutDialogs, CancellingTheDigitiserLeavesTheJobAsItWas)
{
    open(placed_board(), digitiser);
    app.choose("Routing", "Auto");
    EXPECT_FALSE(app.is_enabled("Horiz. Layer"));
    app.fill("Signal Width", "6");
    app.choose("Scope", "All Nets");
    app.press("Digitise Tracks");
    app.choose("Scope", "Remaining Nets");
    app.press("Digitise Tracks");
    // Digitising all nets made tracks but no trace data, and the remaining nets cannot be told
    // without it.
    EXPECT_EQ(app.answer(), "No trace data - Cannot Digitise Remaining.");
    app.press("Cancel");
    EXPECT_FALSE(job_is_modified());
}

TEST_F(LayoutDialogs, TheCheckUsesTheClearanceShownAndRemembersIt)
{
    open(two_resistors().track(top_layer, {{1000, 1000}, {1344, 1000}}), checks);
    app.fill("Minimum Clearance", "0.600");
    EXPECT_EQ(app.value("Status"), "Value range is 0.001\" to 0.500\"");
    app.press(start_tracer);
    EXPECT_EQ(app.value("Status"), "Value range is 0.001\" to 0.500\"");
    EXPECT_FALSE(job().trace_data);

    // No field is chosen here, so the text goes to wherever the refused start left the focus,
    // which has to be the clearance field.
    app.type("0.021\n");
    EXPECT_FALSE(job().trace_data) << "Enter only moves to Start";
    app.key(Qt::Key_Return);
    EXPECT_THAT(flagged(ErrorFlagCode::gap), ElementsAre(Point{1360, 1000}));
    app.press(start_connectivity);
    EXPECT_THAT(app.report("Connectivity check report"), HasSubstr("Wiring Errors"));

    app.press("Close");
    app.menu(checks);
    EXPECT_THAT(app.value("Minimum Clearance"), HasSubstr("0.021"));
}

TEST_F(LayoutDialogs, ATypedMillimetreClearanceIsUsedAlthoughTheLastOneWasShownAlike)
{
    open(two_resistors().track(top_layer, {{1000, 1000}, {1359, 1000}}), checks);
    app.press("Close");
    job().metric = true;
    app.menu(checks);
    // 0.13 mm is about 5.1 thousandths of an inch and 0.15 mm about 5.9. The gap on this board
    // passes the first value and fails the second.
    app.fill("Minimum Clearance", "0.13");
    app.press(start_tracer);
    EXPECT_THAT(job().flags, IsEmpty());
    app.fill("Minimum Clearance", "0.15");
    app.press(start_tracer);
    EXPECT_EQ(job().flags.size(), 1U);
}

TEST_F(LayoutDialogs, EscapeAbortsARunButDoesNotCloseItsDialog)
{
    open(two_routed_resistors(), netcodes);
    escape_during_run("Start");
    EXPECT_TRUE(app.shows("Netcode reconstruct failed"));
    EXPECT_FALSE(job_is_modified());
    app.press("Start");
    EXPECT_EQ(job().layers[top_layer][1].net_code, 2);
    app.press("Close");

    app.menu(checks);
    escape_during_run(start_tracer);
    EXPECT_TRUE(app.shows("Artwork check aborted."));
    // With no run going on, Escape closes the dialog.
    app.key(Qt::Key_Escape);
    EXPECT_EQ(app.module(), "util2");
}

TEST_F(LayoutDialogs, SilkScreenReachesTheJobOnlyOnOk)
{
    open(placed_board(), silk_screen);
    app.press("Normal component side/Create Labels");
    EXPECT_FALSE(app.is_enabled("Flipped component side/Create Labels"));
    app.press("Cancel");
    app.answer("Yes");
    EXPECT_THAT(job().layers[3], IsEmpty());

    app.menu(silk_screen);
    app.fill("Normal component side/Layer", "7");
    app.focus("Label Text Height");
    app.type("0.005\n");
    app.press("Normal component side/Create Labels");
    // Answering No to the question keeps the dialog and its labels, so OK can still hand them to
    // the job.
    app.press("Cancel");
    app.answer("No");
    app.press("OK");
    ASSERT_THAT(job().layers[7], SizeIs(2));
    // The typed 0.005 would be 5 units of 0.001 inch, yet the labels are 10 high: the entry does
    // not reach the job as typed.
    EXPECT_EQ(job().layers[7][0].height, 10);
    EXPECT_EQ(job_parameters().planes[7], plane_silk_screen);
    EXPECT_EQ(job_parameters().size_usage[2], used_as_track);
}

} // namespace
} // namespace tessel
