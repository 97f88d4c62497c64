// The Specctra interface, the DXF transfer and the Gerber import, worked through their dialogs.
#include "database/config.h"
#include "database/job.h"
#include "outputs/gerber_import/import_settings.h"
#include "platform/settings.h"
#include "support/board_builder.h"
#include "support/ui/app_driver.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace tessel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Works the router, DXF and Gerber dialogs from settings to result and compares the job's artwork
// with exact items. A shell script takes the place of the router: it waits for a file, so a test
// decides when a run ends and what it leaves behind. The router dialog must be opened through its
// helper, which writes the script and a complete routes file before it fills in the paths. The
// board is kept as a constant, because it is both the starting job and the yardstick for runs that
// must change nothing.
class Interchange : public testing::Test {
protected:
    Interchange()
    {
        settings_set(config_section, config_key::cctrouter_installed, "Yes");
        app.menu("File/New Job");
        board.open();
    }

    /// The stand-in runs `commands` in the work folder once a file "go" is there.
    void open_router_dialog(const std::string& commands)
    {
        // The script notes its arguments, then looks for the file 600 times at intervals of 0.05
        // seconds. After some 30 seconds it goes on regardless, so a failed test does not leave it
        // waiting for good.
        const std::string program =
            app.home().write("my router", "#!/bin/sh\necho \"$@\" >arguments\n"
                                          "for i in $(seq 600); do [ -e go ] && break; sleep 0.05; done\n" +
                                              commands + "\n");
        // The dialog starts this file as a program, so it needs execute permission.
        chmod(program.c_str(), S_IRWXU);
        app.home().write("work/whole", routes);
        app.menu(router_menu);
        app.press("Installation");
        app.fill("Router Executable Path", program);
        app.fill("Routing Work File Directory", app.home().path("work"));
        app.press("OK");
    }

    void let_router_finish()
    {
        app.home().write("work/go", "");
        app.wait_until([&] { return !app.shows("is running"); });
    }

    static constexpr const char* router_menu = "Artwork/CCT Specctra Router";
    static constexpr const char* routes = "(routes r (parser (host_cad Kadmoor_Tessel))"
                                          "(structure_out (layer lay1 (type signal)))"
                                          "(network_out (net SIG_1 (wire (path lay1 12 100 100 500 100)))))";
    const BoardBuilder board = BoardBuilder{}
                                   .profile({0, 0}, {900, 800})
                                   .part("R1", "AXIAL", {100, 100})
                                   .net("A", {"R1.1", "R1.2"})
                                   .power_net("VCC", {}, 15)
                                   .track(top_layer, {{1, 1}, {2, 2}});
    AppDriver app;
};

TEST_F(Interchange, TheRoutesOfABatchRunComeInByThemselvesAlsoAfterARefusedClose)
{
    open_router_dialog("cp whole tessel2.rou");
    EXPECT_EQ(app.value("15"), "VCC");
    EXPECT_FALSE(app.is_enabled("15") || app.is_enabled("Spread tracks"));
    app.press("Run Router");
    EXPECT_FALSE(app.is_enabled("Import"));
    // A via grid of 0 makes the dialog refuse to close. It stays open with a message while the
    // router goes on running.
    app.fill("Via grid", "0");
    app.press("Close");
    app.answer();

    let_router_finish();
    // The wire of SIG_1 comes in as a track with net code 1, and the board's own short track is
    // gone.
    EXPECT_THAT(job().layers[top_layer], ElementsAre(make_track(1, {{100, 100}, {500, 100}}, 1)));
    const std::string work = app.home().path("work");
    EXPECT_EQ(app.home().read("work/arguments"),
              work + " -design tessel2.dsn -do " + work + "/tessel2.do -quit\n");
}

TEST_F(Interchange, ARouterThatFailsLeavesTheArtworkAlone)
{
    // The script reads its commands from a file at run time, so each case can swap them without a
    // new installation.
    open_router_dialog(". ./commands");
    const std::pair<const char*, const char*> cases[] = {{"true", "tessel2.rou"},
                                                         {"cp whole tessel2.rou; exit 3", "exit code 3"}};
    for (const auto& [commands, message] : cases) {
        // Routes from an earlier run are lying there. In the first case the router succeeds
        // without writing any, and the old file must not be taken for its result.
        app.home().write("work/tessel2.rou", routes);
        app.home().write("work/commands", commands);
        // The file is there before the run starts, so the script does not wait.
        app.home().write("work/go", "");
        app.press("Run Router");
        app.wait_until([&] { return !app.message().empty(); });
        EXPECT_THAT(app.answer(), HasSubstr(message));
    }
    // Cut after 120 characters, the text ends inside an open bracket, which the parser has to
    // report.
    app.home().write("work/tessel2.rou", std::string_view{routes}.substr(0, 120));
    app.press("Import");
    EXPECT_THAT(app.report("Specctra export"), HasSubstr("ERROR : unexpected end of file"));

    ASSERT_TRUE(remove_file(app.home().path("my router")));
    app.press("Run Interactivly");
    EXPECT_THAT(app.answer(), HasSubstr("Cannot find router executable"));
    EXPECT_EQ(job().layers, board.design().layers);
}

TEST_F(Interchange, ARunThatOutlivesItsJobIsNotImportedIntoAnother)
{
    open_router_dialog("cp whole tessel2.rou");
    app.press("Run Router");
    app.press("Close");
    // Puts another job in place while the script is still waiting; only then is the router allowed
    // to finish.
    board.open();
    app.menu(router_menu);
    app.home().write("work/go", "");
    app.wait_until([&] { return !app.message().empty(); });
    EXPECT_THAT(app.answer(), HasSubstr("has since been closed"));
    EXPECT_EQ(job().layers, board.design().layers);
}

TEST_F(Interchange, AProfileGoesOutAsDxfAndComesBackShifted)
{
    const std::string file = app.home().path("profile.dxf");
    app.menu("File/Import/Export/Autocad DXF Transfer");
    app.check("8 - 15");
    app.check("Transfer 9");
    app.press("Browse Filename 9");
    app.choose_file(app.home().path("new.dxf"));
    app.check("0 - 7");
    app.check("Profile Out");
    app.fill("Profile Out Filename", file);
    app.press("Write DXF File");
    EXPECT_THAT(app.home().read("new.dxf"), HasSubstr("EOF"));
    app.press("Close");

    app.menu("File/Import/Export/Autocad DXF Transfer");
    EXPECT_EQ(app.value("Profile Out Filename"), file);
    app.check("Profile In");
    app.fill("Profile In Filename", file);
    app.choose("Profile In Mode", "Overwrite");
    // The shift of 1.001 inch is 1001 units, so the corners at x = 0 and 900 come back at 1001 and
    // 1901. Overwrite mode leaves no second outline beside them.
    app.fill("X", "1.001");
    app.press("Read DXF File");
    EXPECT_THAT(job().profile,
                ElementsAre(make_track(0, {{1001, 0}, {1901, 0}, {1901, 800}, {1001, 800}, {1001, 0}})));
}

TEST_F(Interchange, AGerberFileIsImportedWithTheEditedDcodes)
{
    app.menu("File/Import/Export/Gerber Import");
    app.press("Edit Dcode Table");
    app.pick("254");
    app.choose("Type", "Round-Rect");
    app.fill("X-Size", "0.024");
    app.focus("Y-Size");
    app.type("0. ");
    app.key(Qt::Key_Tab);
    app.type("080");
    app.key(Qt::Key_Down);
    app.key(Qt::Key_Down);
    app.type("0.012");
    app.press("OK");

    app.choose("Coordinate Units", "Millimetres");
    EXPECT_EQ(app.value("Decimal Places"), "3");
    app.choose("Decimal Places", "2");
    app.check("Import 2");
    app.fill("Filename 2", app.home().write("plot", "D254*X254Y254D03*D255*X508D01*"));
    app.press("Start Import");
    EXPECT_TRUE(app.shows("Artwork updated"));
    // With two decimals X254 means 2.54 mm, which is 0.1 inch or 100 units, and X508 gives 200.
    // The flash of D254 becomes a pad and the draw with D255 a track.
    EXPECT_THAT(job().layers[2],
                ElementsAre(marked_new(make_pad(ItemKind::round_finger_vertical, 0, {100, 100})),
                            marked_new(make_track(1, {{100, 100}, {200, 100}}))));

    app.home().write("plot", "G03*");
    app.press("Start Import");
    EXPECT_THAT(app.report("Gerber Import Errors"), HasSubstr("Unrecognised G-code 3"));
    app.press("Close");
    // The edited table was written to the settings file: its last entry is the round aperture
    // typed in as 0.012.
    EXPECT_EQ(gi_read_settings(*read_file(*cfg_gerberin_data())).apertures.back(),
              (GerberAperture{GerberShape::round, 12, 12}));
}

} // namespace
} // namespace tessel
