/*
 * Drives the Gerber and drill output windows over one small board and judges the files by reading
 * them back through gerbv or by looking for text in them. The fixture puts a profile, two drilled
 * items and a bent track straight into the job, and tests add sizes or items before they open a
 * window. Successful outputs mostly go through save(), which returns the text that was written.
 * Failures are staged with a full disk or a path in a missing folder, and the resulting messages
 * are compared.
 */
#include "database/job.h"
#include "support/gerbv.h"
#include "support/ui/app_driver.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

/// A job with the shipped sizes, and a track between two pads.
class Manufacturing : public testing::Test {
protected:
    Manufacturing()
    {
        app.menu("File/New Job");
        job().profile = {
            make_track(profile_outline_index, {{1000, 1000}, {3000, 1000}, {3000, 2000}, {1000, 1000}})};
        job().layers[drilled_layer] = {make_via({2900, 1500}),
                                       make_pad(ItemKind::square_pad, 3, {2000, 1200})};
        job().layers[top_layer] = {make_track(4, {{2000, 1200}, {2600, 1200}, {2900, 1500}})};
    }

    // Every call uses a new file name, so no earlier output is overwritten. The completion message
    // is checked only if one appears, because the drill window reports its success in its own text
    // instead.
    std::string save(std::string_view command)
    {
        const std::string name = "out" + std::to_string(++saved_) + ".txt";
        app.menu(command);
        app.choose_file(app.home().path(name));
        if (!app.message().empty()) {
            EXPECT_THAT(app.answer(), HasSubstr("File write complete"));
        }
        return app.home().read(name);
    }

    AppDriver app;

private:
    int saved_ = 0;
};

TEST_F(Manufacturing, GerbvFindsTheBoardInEveryFormAndTheHolesOnTheirPads)
{
    app.menu("File/Outputs/Gerber Photoplot");
    app.check("0");
    app.check("1");
    app.fill("X Shift", "0.5"); // The target offsets take the frame's corner to the board's origin.
    // The apertures are written first because each plot below is read with this list.
    const std::string dcodes = save("File/Write Dcodes File");
    for (const char* format : {"Uncompressed", "Compressed 1", "Compressed 2"}) {
        app.choose("Format", format);
        // The shift of 0.5 inch adds 500 thou to x, so the pad at 2000 appears at 2500. The bent
        // track gives two strokes, and a pad gives an exposure that ends where it starts. All
        // three formats must yield the same four exposures, in whatever order.
        EXPECT_THAT(gerbv_read_plot(save("File/Write Gerber File"), dcodes),
                    UnorderedElementsAre(Exposure{{2500, 1200}, {3100, 1200}, 12},
                                         Exposure{{3100, 1200}, {3400, 1500}, 12},
                                         Exposure{{3400, 1500}, {3400, 1500}, 40},
                                         Exposure{{2500, 1200}, {2500, 1200}, 60, true}))
            << format;
    }
    app.press("Close");

    app.menu("File/Outputs/Drill Data Production");
    const std::string tools = save("File/Save Tool Information");
    // The plot's X shift does not reach the drill data: the holes stay at 2900 and 2000. Their
    // order counts here, with the 20 hole before the 32 one.
    EXPECT_THAT(
        gerbv_read_holes(save("File/Save Drill Data"), tools),
        ElementsAre(Exposure{{2900, 1500}, {2900, 1500}, 20}, Exposure{{2000, 1200}, {2000, 1200}, 32}));
    EXPECT_TRUE(app.shows("Drill data generation complete"));
}

TEST_F(Manufacturing, AnOutputIsOfferedTheFolderOfTheLastOneAlsoWhenItsWholePathWasTyped)
{
    // Writing a file into the folder makes sure that it exists before its path is typed.
    const std::string plots = path_folder(app.home().write("plots/keep", ""));
    app.menu("File/Outputs/Gerber Photoplot");
    app.menu("File/Write Dcodes File");
    app.choose_file(join_path(plots, "dcodes.txt"));
    app.press("Close");

    app.menu("File/Outputs/Drill Data Production");
    app.menu("File/Save Tool Information");
    // The folder carries over from the Gerber window to the drill window, although it was only
    // part of a typed path.
    EXPECT_EQ(app.chooser_folder(), plots);
}

TEST_F(Manufacturing, TheShippedAperturesServeEveryShippedSize)
{
    // Puts every item kind up to antipad, and a text, on the top layer in every size. A size
    // without an aperture would bring up the missing Dcodes report instead of letting save()
    // choose a file.
    for (int size = 0; size < size_index_count; ++size) {
        for (int kind = 0; kind <= static_cast<int>(ItemKind::antipad); ++kind)
            job().layers[top_layer].push_back(make_pad(static_cast<ItemKind>(kind), size, {2000, 1500}));
        job().layers[top_layer].push_back(make_text(size, {2000, 1500}, 100, 0, "T"));
    }
    app.menu("File/Outputs/Gerber Photoplot");
    app.check("1");
    save("File/Write Gerber File");
    app.choose("Plot Type", "Solder Mask");
    EXPECT_FALSE(app.is_enabled("6"));
    save("File/Write Gerber File");
}

TEST_F(Manufacturing, AMissingApertureIsReportedAndOnceEnteredIsKept)
{
    // Size 4 is the one the fixture's track uses, so its new width of 13 thou, shown as 0.013
    // inch, needs an aperture that the list does not have.
    job_parameters().sizes[4].track = 13;
    app.menu("File/Outputs/Gerber Photoplot");
    app.check("1");
    app.menu("File/Write Gerber File");
    EXPECT_THAT(app.report("Missing Dcodes"), HasSubstr("0.013"));

    app.choose("Units", "Metric (mm)");
    EXPECT_THAT(app.lines(), Contains(HasSubstr("101,60")));
    app.choose("Units", "Inches");
    app.page("Round Dcodes");
    app.fill("Size 32", "0.013");
    // Gerber reserves the D codes below 10 for operations, so 9 cannot select an aperture. The
    // window stays open with a message until the entry becomes 99.
    app.fill("Dcode 32", "9");
    app.press("Close");
    EXPECT_THAT(app.answer(), HasSubstr("255"));
    app.fill("Dcode 32", "99");
    app.press("Close");

    app.menu("File/Outputs/Gerber Photoplot");
    // The window was closed and opened again, so finding D99 selected in the plot shows that the
    // entry was kept.
    EXPECT_THAT(save("File/Write Gerber File"), HasSubstr("G54D99*"));
}

TEST_F(Manufacturing, AFailedWriteIsNeverCalledComplete)
{
    // Not even root may create a file in a missing folder.
    const std::string unwritable = app.home().path("missing/plot.txt");
    app.menu("File/Outputs/Gerber Photoplot");
    app.menu("File/Write Gerber File");
    {
        // On a full disk the file can be created and the writing fails; in the missing folder
        // below the creation itself fails. The two cases have different messages.
        const FullDisk disk;
        app.choose_file(app.home().path("plot.txt"));
    }
    EXPECT_EQ(app.answer(), "Error writing to output file");
    app.menu("File/Write Gerber File");
    app.choose_file(unwritable);
    EXPECT_EQ(app.dialog(), "Cannot create gerber file");
    EXPECT_EQ(app.answer(), unwritable);
    app.press("Close");

    app.menu("File/Outputs/Drill Data Production");
    app.menu("File/Save Drill Data");
    {
        const FullDisk disk;
        app.choose_file(app.home().path("drill.txt"));
    }
    EXPECT_TRUE(app.shows("Device Not Ready or Write Error"));
    app.menu("File/Save Drill Data");
    // Cancelling the chooser also clears the error left by the previous attempt, so an old failure
    // is not mistaken for a new one.
    app.press("Cancel");
    EXPECT_FALSE(app.shows("Device Not Ready or Write Error"));
    EXPECT_EQ(app.message(), "");
    app.menu("File/Save Drill Data");
    app.choose_file(unwritable);
    EXPECT_TRUE(app.shows("Device Not Ready or Write Error"));
    app.menu("File/Save Rout Data");
    EXPECT_TRUE(app.shows("No router data defined in profile"));

    app.choose("Data Format", "Sieb & Meyer");
    // The choice reaches the job's parameters at once, without closing the window.
    EXPECT_EQ(job_parameters().drill_format, DrillFormat::sieb_meyer);
}

} // namespace
} // namespace tessel
