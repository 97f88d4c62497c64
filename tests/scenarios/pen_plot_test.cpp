/*
 * Works the pen plotting window on a job with a single via and compares the plotter commands it
 * writes. The fixture opens the window, and write() presses the plot button of one group and names
 * the file. One test follows settings into the plot and back into a reopened window; the other
 * checks that a failed plot never reports completion.
 */
#include "database/job.h"
#include "support/ui/app_driver.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::HasSubstr;

struct PenPlotting : testing::Test {
    PenPlotting()
    {
        app.menu("File/New Job");
        job().layers[drilled_layer] = {make_via({1000, 1000})};
        app.menu("File/Outputs/Pen Plotting");
    }

    // The group name selects the button, since artwork and circuit plots each have their own.
    void write(const std::string& group, const std::string& path)
    {
        app.press(group + "/Write Plot File");
        app.choose_file(path);
    }

    AppDriver app;
    const std::string board_plots = "Artwork & Drill Sheet Plots";
};

TEST_F(PenPlotting, TheDialogsShapeThePlotAndAreRemembered)
{
    app.check("0");
    app.fill("0 Pen", "3");
    app.choose("Pads/Shape", "Round");
    app.fill("Scale", "1.25");
    app.press("Plotter Configuration");
    app.fill("X Scale Factor", "1.001");
    app.choose("Plotter Type", "Houston Instruments");
    EXPECT_FALSE(app.is_enabled("P1"));
    app.press("OK");

    write(board_plots, app.home().path("art.txt"));
    EXPECT_THAT(app.answer(), HasSubstr("File write complete"));
    // The scale of 1.25 is held as 1.2, as the reopened window shows below. The via at 1000, 1000
    // therefore lands at y 1200, and the X factor of 1.001 takes x to 1201.
    EXPECT_EQ(app.home().read("art.txt"), ";: H A EC1 P3  V5  1201,1200 CC1201,1200 19 U U H @ ");

    app.choose("Plot Type", "Drill Drawing");
    EXPECT_FALSE(app.is_enabled("Pads/Shape"));
    app.check("Hole Data");
    write(board_plots, app.home().path("drill.txt"));
    app.answer();
    EXPECT_THAT(app.home().read("drill.txt"), HasSubstr("Drill Size."));

    app.press("Close");
    app.menu("File/Outputs/Pen Plotting");
    // The plot type falls back to artwork on reopening, while the scale and the plotter's factors
    // are kept.
    EXPECT_EQ(app.value("Plot Type"), "Artwork Layers");
    EXPECT_EQ(app.value("Scale"), "1.2");
    app.press("Plotter Configuration");
    EXPECT_EQ(app.value("X Scale Factor"), "1.001");
}

TEST_F(PenPlotting, APlotThatFailsIsNeverCalledComplete)
{
    {
        const FullDisk full;
        write(board_plots, app.home().path("art.txt"));
        EXPECT_EQ(app.answer(), "Error writing to output file");
    }
    EXPECT_FALSE(app.shows("complete"));
    const std::string unwritable = app.home().path("missing/art.txt"); // Not even root may create it.
    write(board_plots, unwritable);
    EXPECT_EQ(app.dialog(), "Cannot create plot file");
    EXPECT_EQ(app.answer(), unwritable);

    // The symbol's device GONE is not found. The plot ends in a report naming it, with no
    // completion message and nothing in the file.
    job().circuit = Circuit{.header = new_circuit_header(), .devices = {{"GONE"}}, .symbols = {{}}};
    write("Circuit Plots", app.home().path("page.txt"));
    EXPECT_EQ(app.message(), "");
    EXPECT_THAT(app.report(), HasSubstr("GONE"));
    EXPECT_EQ(app.home().read("page.txt"), "");
}

} // namespace
} // namespace tessel
