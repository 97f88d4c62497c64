/*
 * Drives the two-layer autorouter and its copper fill through their menus and checks prompts,
 * ticks and the copper left in the job. The fixture prepares a board but does not open it, so a
 * test can replace it before open() makes it the job and starts the router. Results are looked up
 * in job() after close(), which brings the router's work back there.
 */
#include "database/blocks.h"
#include "database/job.h"
#include "editing/ui/grid_display.h"
#include "editing/ui/region_modes.h"
#include "support/board_builder.h"
#include "support/ui/app_driver.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::StartsWith;

struct Autorouter : testing::Test {
    AppDriver app;
    BoardBuilder board;

    // Starts a new job, then describes two nets of one connection each, which is where the count
    // of 2 remaining routes comes from.
    Autorouter()
    {
        app.menu("File/New Job");
        board.profile({1000, 1000}, {4000, 3000})
            .part("R1", "AXIAL", {1500, 1500})
            .part("R2", "AXIAL", {1500, 2500})
            .part("R3", "AXIAL", {3000, 2500})
            .net("CLK", {"R1.1", "R2.1"})
            .net("DATA", {"R2.2", "R3.1"})
            .pads()
            .connections();
    }

    void open()
    {
        board.open();
        app.menu("Artwork/2 Layer AutoRouter");
    }

    void close() { app.menu("File/Close Autorouter"); }

    void use(std::string_view item, std::initializer_list<Point> clicks)
    {
        app.menu(item);
        for (const Point at : clicks)
            app.click(at);
    }
};

TEST_F(Autorouter, RoutesWithTheChosenPassesAndFixesNets)
{
    open();
    // No pass is chosen yet, so the run ends with both connections still open.
    app.press("Start Routing");
    EXPECT_EQ(app.prompt(), "2 Routes remaining.");
    app.menu("Autoroute/Orthog1");
    EXPECT_TRUE(app.is_checked("Orthog 1"));
    app.menu("Autoroute/Start Routing");
    EXPECT_EQ(app.prompt(), "0 Routes remaining.");

    // CLK is routed on the bottom layer and DATA on the top. With everything fixed, unfixing CLK
    // by a click must leave DATA fixed.
    app.menu("Fix/Unfix/Everything");
    use("Fix/Unfix/Selected Nets", {});
    app.menu("Fix/Unfix/Unfix Mode");
    EXPECT_EQ(app.mode_word(), "UNFIX:NETS");
    app.click({1500, 2000});
    EXPECT_EQ(app.prompt(), "CLK");
    close();
    EXPECT_TRUE(job().routes.empty());
    EXPECT_FALSE(job().layers[bottom_layer].at(0).fixed);
    EXPECT_TRUE(job().layers[top_layer].at(0).fixed);

    app.menu("Artwork/2 Layer AutoRouter");
    // The choice of passes does not outlast the session. The commands below then swap the two
    // nets' states, CLK by a name pattern in lower case and DATA by one of its pins.
    EXPECT_FALSE(app.menu_checked("Autoroute/Orthog1"));
    app.menu("Fix/Unfix/By Signal Name");
    app.type("c*\n");
    app.menu("Fix/Unfix/Unfix Mode");
    app.menu("Fix/Unfix/By Part Code");
    app.type("r3.1\n");
    close();
    EXPECT_TRUE(job().layers[bottom_layer].at(0).fixed);
    EXPECT_FALSE(job().layers[top_layer].at(0).fixed);
}

TEST_F(Autorouter, EscapeKeepsFinishedRoutes)
{
    constexpr int rows = 100;
    board = BoardBuilder{}.profile({1000, 1000}, {12000, 12000});
    for (int row = 1; row <= rows; ++row) {
        const std::string left = "J" + std::to_string(row);
        const std::string right = "Q" + std::to_string(row);
        // The left pins go up the board while the right ones go down, so the connections cross one
        // another and the router has plenty to do.
        board.part(left, "PIN", {1200, 1100 + 100 * row}).part(right, "PIN", {11800, 11200 - 100 * row});
        board.net("", {left + ".1", right + ".1"});
    }
    board.pads().connections();
    open();
    app.check("Orthog 2");
    // Steps in once at least one route is done, so that the disabled menu and the Escape are tried
    // in the middle of a run.
    app.interrupt_when([] { return blk_routes(data_set_blocks().routes).size() < rows; });
    app.press("Start Routing");
    EXPECT_FALSE(app.menu_enabled("Autoroute/Setup"));
    app.key(Qt::Key_Escape);
    EXPECT_THAT(app.prompt(), StartsWith("Autorouter aborted.  "));
    close();
    EXPECT_LT(job().routes.size(), rows);
    EXPECT_FALSE(job().layers[top_layer].empty());
}

TEST_F(Autorouter, RoutesInsideAWindowOnly)
{
    open();
    app.check("Memory");
    app.menu("Autoroute/Define Window");
    // Each corner is picked up and put down again, giving a window from (1200, 1200) to (2400,
    // 2800). It takes in R1 and R2 and thus CLK, but R3 is placed at x = 3000, so DATA stays
    // unrouted.
    app.click(view_region().high);
    app.click({2400, 2800});
    app.click(view_region().low);
    app.click({1200, 1200});
    EXPECT_TRUE(app.menu_checked("Autoroute/Define Window"));
    app.press("Start Routing");
    EXPECT_EQ(app.prompt(), "1 Routes remaining.");
    // A window serves for one run and is then dropped.
    EXPECT_FALSE(app.menu_checked("Autoroute/Define Window"));
}

TEST_F(Autorouter, FillsOncePerDatumAndDeletesTheFill)
{
    open();
    app.menu("Copper Fill/Start Filling");
    EXPECT_EQ(app.prompt(), "No fill boundary defined");
    app.menu("Copper Fill/Setup");
    app.fill("Grid Resolution", "25");
    app.press("OK");
    EXPECT_EQ(grid_current().pitch.x, 50);

    // The fifth point repeats the first to close the boundary.
    use("Copper Fill/Add Line", {{1200, 1200}, {2600, 1200}, {2600, 2200}, {1200, 2200}, {1200, 1200}});
    use("Copper Fill/Fill Datum", {{1500, 1500}});
    EXPECT_TRUE(app.menu_checked("Copper Fill/Fill Datum"));
    app.menu("Copper Fill/Start Filling");
    EXPECT_EQ(app.prompt(), "Fill complete");
    // The first fill has used up the datum while the boundary remains, so it is the datum that is
    // asked for.
    app.menu("Copper Fill/Start Filling");
    EXPECT_EQ(app.prompt(), "Datum point not defined yet ");
    close();
    EXPECT_EQ(job().layers[top_layer].at(0).kind, ItemKind::fill_first);

    app.menu("Artwork/2 Layer AutoRouter");
    // Picks the fill far from its datum; a click on its area is enough to delete it.
    use("Copper Fill/Delete Fill", {{2200, 2000}});
    close();
    EXPECT_TRUE(job().layers[top_layer].empty());
}

// Does without the fixture, which would already have made its job: the defaults have to be set
// before File/New Job takes them over.
TEST(AutorouterDefaults, ReachTheNextNewJob)
{
    AppDriver app;
    app.menu("Edit/System Defaults/2 Layer Autorouter costs");
    app.fill("Via Hole", "17");
    app.press("OK");
    app.menu("Edit/System Defaults/Copper Fill Parameters");
    app.fill("Fill Layer", "2");
    app.press("OK");
    app.menu("File/New Job");
    EXPECT_EQ(job_parameters().autorouter.via_cost, 17);
    EXPECT_EQ(job_parameters().copper_fill.layer, 2);
}

} // namespace
} // namespace tessel
