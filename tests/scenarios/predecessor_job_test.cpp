/*
 * Imports jobs written in two older generations of files and checks that they survive being saved
 * as a design file and loaded again. open_demo() picks the index file and then the one job it
 * lists. A second test damages a file and fills the disk, and expects the job to stay open.
 */
#include "database/job.h"
#include "support/predecessor_job.h"
#include "support/ui/app_driver.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using namespace testing;

void open_demo(AppDriver& app, const std::string& index)
{
    app.menu("File/Open Job");
    app.choose_file(index);
    EXPECT_THAT(app.lines(), ElementsAre(StartsWith("J07")));
    app.double_click("J07");
}

TEST(PredecessorScenario, AJobOfEachGenerationBecomesADesignFile)
{
    AppDriver app;
    for (const auto generation : {predecessor::Generation::older, predecessor::Generation::newer}) {
        const ScratchFolder folder;
        open_demo(app, write_predecessor_job(folder, generation));
        EXPECT_THAT(app.title(), StartsWith("Tessel 2 - J07 : DEMO"));
        // A copy, because closing the job and loading the saved file replace what job() holds.
        const Design imported = job();

        app.menu("File/Close Job");
        EXPECT_EQ(app.answer("Yes"), "Save changes to (unnamed)");
        app.choose_file(folder.path("demo.t2"));
        EXPECT_EQ(app.module(), "tessel");

        ASSERT_TRUE(job_load_design(folder.path("demo.t2")));
        EXPECT_EQ(job().parts, imported.parts);
        EXPECT_EQ(job().nets, imported.nets);
        EXPECT_EQ(job().outlines, imported.outlines);
        EXPECT_EQ(job().layers, imported.layers);
        EXPECT_EQ(job().circuit, imported.circuit);
        // Leaves no job open, since the same application goes on to import the next generation.
        job_discard();
    }
}

TEST(PredecessorScenario, ADamagedFileIsReportedAndAFailedSaveKeepsTheJobOpen)
{
    AppDriver app;
    const std::string index = write_predecessor_job(app.home(), predecessor::Generation::newer);
    // Replaces one of the job's files with a single character. The import names that file but
    // still opens the job.
    app.home().write("J07.ART", "x");
    open_demo(app, index);
    EXPECT_THAT(app.answer(), HasSubstr("J07.ART"));

    app.menu("File/Close Job");
    app.answer("Yes");
    {
        const FullDisk full{1000};
        app.choose_file(app.home().path("demo.t2"));
    }
    EXPECT_THAT(app.answer(), HasSubstr("Cannot write '" + app.home().path("demo.t2")));
    // The failed save must cancel the closing too; otherwise the imported data would be lost.
    EXPECT_EQ(app.module(), "util2");
    EXPECT_THAT(app.title(), HasSubstr("J07 : DEMO"));
}

} // namespace
} // namespace tessel
