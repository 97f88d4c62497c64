/*
 * Drives the job's table dialogs by their menus and labels, as a user would, and compares the
 * JobParameters that they leave behind. The fixture opens a new job for each test. Entries are
 * corrected or converted while a dialog is open, and OK or Cancel decides whether they reach the
 * parameters.
 */
#include "database/job.h"
#include "support/ui/app_driver.h"

#include <gtest/gtest.h>

#include <QComboBox>

namespace tessel {
namespace {

class JobTables : public testing::Test {
protected:
    // parameters is bound before this body runs, so New Job must refill the same object and not
    // replace it.
    JobTables() { app.menu("File/New Job"); }

    AppDriver app;
    JobParameters& parameters = job_parameters();
};

TEST_F(JobTables, SizesAreCorrectedAsTheyAreEntered)
{
    parameters.size_usage[4] = used_as_track;
    app.menu("Edit/Sizes Table");
    EXPECT_TRUE(app.is_checked("In Use 4"));
    app.page("Drill Holes");
    EXPECT_FALSE(app.is_checked("In Use 4"));
    app.fill("Diameter 2", "-5");

    app.page("Rect. Round");
    app.fill("Length 9", "0.060");
    // A width is held 2 thou under its length: 60 gives 58, and a length of 1 gives 0, not -1.
    app.fill("Width 9", "0.080");
    EXPECT_EQ(app.value("Width 9"), "0.058");
    app.fill("Length 1", "0.001");

    app.page("Heat Rels/Antipads");
    app.fill("Max. 4", "0.300");
    app.fill("Channel Width 2", "0.300");
    app.press("OK");
    EXPECT_EQ(app.answer(), "Please enter a length of at most 0.255.");
    app.type("0.255\n");

    EXPECT_EQ(parameters.sizes[2].drill, 0);
    EXPECT_EQ(parameters.sizes[9].round_finger_width, 58);
    EXPECT_EQ(parameters.sizes[1].round_finger_width, 0);
    EXPECT_EQ(parameters.heat_reliefs[1].channel_width, 255);
    EXPECT_EQ(parameters.heat_reliefs[3].max_drill, 300);
}

TEST_F(JobTables, SwitchingUnitsChangesNoSizeAndReadsAnOpenEntryInTheOldUnits)
{
    JobParameters expected = parameters;
    expected.sizes[4].track = 13;
    app.menu("Edit/Sizes Table");
    app.focus("Width 4");
    app.type("0.013");
    app.menu("Units/Metric");
    // 13 thou is 0.3302 mm and shows as 0,35; reading that back would give 14, so OK must keep the
    // 13.
    EXPECT_EQ(app.value("Width 4"), "0,35");
    app.press("OK");
    EXPECT_EQ(parameters, expected);

    app.menu("Edit/Sizes Table");
    app.fill("Width 4", "1");
    app.menu("Units/Inch");
    // The dialog reopened in metric, so the entry was 1 mm, or 39 thou. Cancel drops it, but the
    // switch to inches stays.
    EXPECT_EQ(app.value("Width 4"), "0.039");
    app.press("Cancel");
    EXPECT_EQ(parameters, expected);
    EXPECT_FALSE(job().metric);
}

TEST_F(JobTables, PrefixesSurviveScrollingButNotCancel)
{
    for (const char* button : {"Cancel", "OK"}) {
        EXPECT_FALSE(job_is_modified());
        app.menu("Edit/Part Prefix Codes");
        app.fill("Prefix 1", "xyz");
        app.focus("Slots");
        app.key(Qt::Key_End);
        app.fill("Description 31", "Last");
        app.press(button);
    }
    EXPECT_EQ(parameters.prefixes[1].code, "XY");
    EXPECT_EQ(parameters.prefixes[25], PartPrefix{});
    EXPECT_EQ(parameters.prefixes[31].description, "Last");
}

TEST_F(JobTables, PlanesAreOfferedForNamedPowerNetsAndThoseInUse)
{
    app.menu("Edit/Define Power Names");
    app.fill("2", " gnd ");
    app.fill("3", "v cc  ");
    app.press("OK");
    EXPECT_EQ(parameters.power_names[1], " GND");
    EXPECT_EQ(parameters.power_names[2], "V CC");
    parameters.power_names[1] = "GND";
    parameters.power_names[2] = "";

    parameters.planes[5] = parameters.planes[9] = 250;
    parameters.planes[6] = 77;
    PlaneAssignment expected = parameters.planes;
    expected[3] = 249;
    app.menu("Edit/Plane Assignments");
    EXPECT_EQ(app.front_window().findChild<QComboBox*>()->count(), 4);
    // Net 250 stands for power name 3, which is empty again, but layers 5 and 9 use it, so it is
    // still offered. The 77 of layer 6 shows blank, and OK must leave it as it is.
    EXPECT_EQ(app.value("Layer 9"), "-- Unnamed (3) --");
    EXPECT_EQ(app.value("Layer 6"), "");
    app.choose("Layer 3", "GND");
    app.press("OK");
    EXPECT_EQ(parameters.planes, expected);
}

} // namespace
} // namespace tessel
