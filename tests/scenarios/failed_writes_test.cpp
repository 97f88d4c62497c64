// Every command that writes a file of the user's choosing, on a full disk and in a folder that takes no
// files.
#include "database/job.h"
#include "support/ui/app_driver.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;

struct Writing {
    const char* name;
    const char* dialog; // Null for a command of the job menu.
    const char* command;

    friend void PrintTo(const Writing& writing, std::ostream* out) { *out << writing.name; }
};

constexpr const char* photoplot = "File/Outputs/Gerber Photoplot";
constexpr const char* drill = "File/Outputs/Drill Data Production";
constexpr Writing writings[] = {
    {"design", nullptr, "File/Save As"},
    {"spice", nullptr, "File/Import/Export/Extract Spice Definition"},
    {"gerber", photoplot, "File/Write Gerber File"},
    {"dcodes", photoplot, "File/Write Dcodes File"},
    {"holes", drill, "File/Save Drill Data"},
    {"tools", drill, "File/Save Tool Information"},
    {"rout", drill, "File/Save Rout Data"},
};

class FailedWrite : public testing::TestWithParam<Writing> {
protected:
    /// In a message box, or else in the drill dialog's status line.
    void expect_complaint()
    {
        if (app.message().empty()) {
            EXPECT_TRUE(app.shows("Write Error"));
            return;
        }
        EXPECT_THAT(app.dialog(), ContainsRegex("[Ee]rror|Cannot|[Aa]bort"));
        app.answer();
    }

    AppDriver app;
};

TEST_P(FailedWrite, IsToldAndLosesNothing)
{
    app.menu("File/New Job");
    job().profile = {
        make_track(profile_rout_index, {{1000, 1000}, {3000, 1000}, {3000, 2000}, {1000, 1000}})};
    job().layers[drilled_layer] = {make_via({2900, 1500})};
    job_mark_changed(DataSet::artwork);
    const ArtworkLayers artwork = job().layers;
    if (GetParam().dialog)
        app.menu(GetParam().dialog);

    app.menu(GetParam().command);
    // A missing folder stands for an unwritable one, since permissions do not stop the superuser.
    app.choose_file(app.home().path("absent/new.txt"));
    expect_complaint();

    app.menu(GetParam().command);
    app.choose_file(app.home().write("out/old.txt", "earlier work"));
    {
        const FullDisk full;
        app.answer("Yes");
    }
    expect_complaint();

    EXPECT_EQ(app.home().read("out/old.txt"), "earlier work");
    EXPECT_THAT(list_files(app.home().path("out")), ElementsAre("old.txt"));
    EXPECT_EQ(job().layers, artwork);
    EXPECT_TRUE(job_is_modified());
}

INSTANTIATE_TEST_SUITE_P(Each, FailedWrite, testing::ValuesIn(writings));

} // namespace
} // namespace tessel
