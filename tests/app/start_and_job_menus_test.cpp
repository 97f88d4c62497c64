/*
 * Drives the start and job menus as a user would, then checks the job in memory, the files on disk
 * and the stored settings. Restarts separate what was saved from what was merely remembered. Where
 * a question is asked, some tests answer No or Cancel before Yes, to show that refusing changes
 * nothing.
 */
#include "database/config.h"
#include "database/files/design_file.h"
#include "database/job.h"
#include "platform/settings.h"
#include "support/board_builder.h"
#include "support/ui/app_driver.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Expects the sizes dialog to be open. "Width 4" fills the track of sizes[4], and the text is read
// in the current units: "0.013" inch gives 13.
void enter_signal_width(AppDriver& app, std::string_view inches)
{
    app.fill("Width 4", inches);
    app.press("OK");
}

TEST(StartMenu, ANewJobHasTheMastersAndClosesWithoutAQuestion)
{
    AppDriver app;
    app.menu("File/New Job");
    EXPECT_EQ(app.module(), "util2");
    EXPECT_EQ(app.title(), "Tessel 2 - (unnamed)");
    EXPECT_EQ(job_parameters().prefixes[0].code, "IC");
    EXPECT_TRUE(lib_ol_find(job().outlines, "DIL14"));
    EXPECT_NE(job_parameters().layer_colours[1].colour, 0);

    app.menu("File/Close Job");
    EXPECT_EQ(app.module(), "tessel");
    EXPECT_EQ(app.title(), "Tessel 2 - No job selected");
}

TEST(StartMenu, SystemDefaultsReachANewJob)
{
    AppDriver app;
    app.menu("Edit/System Defaults/Sizes Table");
    enter_signal_width(app, "0.013");
    app.menu("Edit/System Defaults/Part Prefix Codes");
    app.fill("Prefix 7", "ZZ");
    app.press("OK");

    // The restart makes the new job take its values from what was saved, not from memory.
    app.restart();
    app.menu("File/New Job");
    EXPECT_EQ(job_parameters().sizes[4].track, 13);
    EXPECT_EQ(job_parameters().prefixes[7].code, "ZZ");
}

TEST(StartMenu, SaysSoWhenSystemDefaultsCannotBeSaved)
{
    AppDriver app;
    app.menu("Edit/System Defaults/Sizes Table");
    {
        // The disk is full just inside these braces, which must enclose the press of OK, as that
        // is when the save happens.
        const FullDisk full;
        enter_signal_width(app, "0.013");
    }
    EXPECT_THAT(app.answer(), HasSubstr("Nothing was saved"));

    // With the master file gone the dialog still opens after its message, and its save then fails
    // as well.
    ASSERT_TRUE(remove_file(*cfg_master_spc()));
    app.menu("Edit/System Defaults/Sizes Table");
    EXPECT_THAT(app.answer(), HasSubstr("Bad master_spc path"));
    enter_signal_width(app, "0.013");
    EXPECT_THAT(app.answer(), HasSubstr("Nothing was saved"));
}

// Tries two cuts of one file. The first 100 bytes are too few to open, so the module stays
// "tessel"; losing just the last 100 bytes still yields the one part.
TEST(StartMenu, ACutOffDesignFileIsToldOfAndNeverSavedOver)
{
    AppDriver app;
    const std::string whole = encode_design(BoardBuilder{}.part("R1", "AXIAL").design());
    const std::string cut = whole.substr(0, whole.size() - 100);
    app.menu("File/Open Job");
    app.choose_file(app.home().write("stub.t2", whole.substr(0, 100)));
    EXPECT_THAT(app.answer(), HasSubstr("ends too early"));
    EXPECT_EQ(app.module(), "tessel");

    app.menu("File/Open Job");
    app.choose_file(app.home().write("cut.t2", cut));
    EXPECT_THAT(app.answer(), HasSubstr("What could be read is open"));
    EXPECT_EQ(job().parts.size(), 1u);
    // Save asks for a new name here, and the cut file must keep its bytes so that nothing more is
    // lost from it.
    app.menu("File/Save");
    EXPECT_EQ(app.dialog(), "Save As");
    EXPECT_EQ(app.home().read("cut.t2"), cut);
}

TEST(StartMenu, EditedTablesComeBackFromTheDesignFile)
{
    AppDriver app;
    const std::string path = app.home().path("board.t2");
    app.menu("Edit/Units/Metric Units");
    app.menu("File/New Job");
    app.menu("Edit/Sizes Table");
    app.fill("Width 4", "0,25");
    app.press("OK");
    const JobParameters edited = job_parameters();
    // Widths are whole thousandths of an inch: 0.25 mm is 9.84 of them, which is stored as 10. The
    // metric entry uses a decimal comma.
    EXPECT_EQ(edited.sizes[4].track, 10);

    app.menu("File/Close Job");
    // Cancel keeps the job open. Yes goes on to a file chooser, because the new job has no file
    // name yet.
    app.answer("Cancel");
    EXPECT_EQ(app.module(), "util2");
    app.menu("File/Close Job");
    app.answer("Yes");
    app.choose_file(path);

    app.restart();
    app.menu("File/Open Job");
    app.choose_file(path);
    EXPECT_EQ(app.module(), "util2");
    EXPECT_EQ(job_parameters().sizes, edited.sizes);
    EXPECT_EQ(job_parameters().heat_reliefs, edited.heat_reliefs);
    EXPECT_EQ(settings_get("Session", "opendir"), app.home().path());
    EXPECT_EQ(settings_get("Session", "openfilter"), "2");
}

TEST(StartMenu, AJobIndexIsKnownByItsExtensionAndOffersTheJobsThatExist)
{
    constexpr size_t entry_size = 64;
    // The position in the index gives the job number: entry 0, GONE, is job 1 and entry 1, DEMO,
    // is job 2. J02.SPC is the one job file written, so GONE is not offered.
    std::string index(2 * entry_size, '\0');
    index.replace(0, 4, "GONE");
    index.replace(entry_size, 4, "DEMO");
    AppDriver app;
    app.home().write("dos/J02.SPC", std::string(1774, '\0'));

    app.menu("File/Open Job");
    app.choose_file(app.home().write("dos/JOB.IDX", index));
    EXPECT_THAT(app.lines(), ElementsAre(testing::StartsWith("J02 \tDEMO")));
    app.double_click("J02");
    EXPECT_EQ(app.module(), "util2");
    EXPECT_EQ(app.title(), "Tessel 2 - J02 : DEMO");
}

TEST(StartMenu, DeletesMacroFilesByTheirNamesOnDisk)
{
    AppDriver app;
    const std::string doomed = app.home().write("macros/psu.cmf", "");
    const std::string spared = app.home().write("macros/AMP.CMF", "");
    app.home().write("macros/notes.txt", "");
    settings_set("Config", "circuit_macro_dir", app.home().path("macros"));

    // The No round deletes nothing, so the Yes round must list the same two files. The names are
    // shown in capitals, yet the file removed is psu.cmf as spelt on disk.
    for (const char* answer : {"No", "Yes"}) {
        app.menu("File/Delete/Circuit Macro File");
        EXPECT_THAT(app.lines(), ElementsAre("AMP.CMF", "PSU.CMF"));
        // Delete stays disabled until a file is ticked.
        EXPECT_FALSE(app.is_enabled("Delete"));
        app.tick("PSU.CMF");
        app.press("Delete");
        EXPECT_THAT(app.answer(answer), testing::EndsWith("files :\n\nPSU.CMF\n"));
    }
    EXPECT_FALSE(file_exists(doomed));
    EXPECT_TRUE(file_exists(spared));
}

TEST(JobMenu, DeletingTheArtworkRenumbersTheNetsAndLeavesTheProfile)
{
    AppDriver app;
    app.menu("File/New Job");
    // The same track goes into a copper layer and the profile, so the test can tell which of them
    // the command clears.
    job().layers[top_layer] = job().profile = {make_track(4, {{0, 0}, {100, 0}})};
    job().nets = {{.net_code = 7}, {.net_code = 3}};
    job_parameters().size_usage[4] = used_as_track;
    const int generation = job_generation();

    app.menu("File/Delete/Artwork");
    EXPECT_EQ(app.answer("No"), "Are you sure that you want to delete the Artwork ?");
    EXPECT_FALSE(job().layers[top_layer].empty());
    EXPECT_EQ(job_parameters().size_usage[4], used_as_track);

    app.menu("File/Delete/Artwork");
    app.answer("Yes");
    EXPECT_TRUE(job().layers[top_layer].empty());
    EXPECT_FALSE(job().profile.empty());
    EXPECT_EQ(job_parameters().size_usage, SizeUsage{});
    // The new codes follow the order of the list, not the old codes: 7 becomes 1 and 3 becomes 2.
    EXPECT_EQ(job().nets[0].net_code, 1);
    EXPECT_EQ(job().nets[1].net_code, 2);
    EXPECT_EQ(job_stamp_of(DataSet::artwork), generation + 2);
}

} // namespace
} // namespace tessel
