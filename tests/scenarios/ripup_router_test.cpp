// The rip-up router's module and its dialogs.
#include "routing/ripup/router_fixture.h"
#include "shell/command_routing.h"
#include "shell/master_parameters.h"
#include "shell/view.h"
#include "support/ui/app_driver.h"

namespace tessel::ripup {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// `router` is bound once, when the fixture is built, and read after `open` has made a new job. The
// tests therefore rely on `job_parameters()` referring to the same object throughout.
struct RipupModule : testing::Test {
    // The board must be in the job before the module is entered, so anything a test wants the
    // module to find has to be set on the builder first.
    void open(const BoardBuilder& board)
    {
        app.menu("File/New Job");
        board.open();
        app.menu("Artwork/Rip/Retry Autorouter");
    }

    AppDriver app;
    RouterParameters& router = job_parameters().router;
};

TEST_F(RipupModule, ResultsReachTheJobOnlyWhenTheyAreSaved)
{
    open(two_pins({1000, 1000}, {2000, 1000}).pads().connections());
    // A copy, so that the rejected run can be compared with the job as it was.
    const Design before = job();
    const QImage unrouted = app.picture();
    app.press("Start Routing");
    EXPECT_EQ(app.dialog(), "Router Stopped");
    app.press("Reject Routing Results");
    EXPECT_TRUE(before == job());
    EXPECT_EQ(app.picture(), unrouted);

    app.menu("Autoroute/Start Routing");
    app.press("Save Routing Results");
    // Saving turns the one open connection into tracks, which leaves the route list empty.
    EXPECT_THAT(job().routes, IsEmpty());
    EXPECT_THAT(tracks_of(job()), Not(IsEmpty()));
    EXPECT_NE(app.picture(), unrouted);
    EXPECT_TRUE(job_is_modified());
    app.close_window();
    EXPECT_EQ(app.module(), "util2");
}

TEST_F(RipupModule, TheClosingBoxLeavesTheMiddleOfTheBoardInView)
{
    open(two_pins({1000, 1000}, {2000, 1000}).pads().connections());
    app.press("Start Routing");
    ASSERT_EQ(app.dialog(), "Router Stopped");
    const QWidget& view = ui_active_view();
    // `frameGeometry` of a window is in screen coordinates, so the view's rectangle is mapped to
    // the screen before the two are compared.
    const QRect board{view.mapToGlobal(QPoint{0, 0}), view.size()};
    const QRect box = app.front_window().frameGeometry();
    EXPECT_TRUE(board.contains(box)) << box.x() << ' ' << box.y();
    EXPECT_FALSE(box.contains(board.center()));
    // The box sits in the upper right corner, less than 20 pixels from either edge. Containment
    // above rules out a negative distance, which would pass here too.
    EXPECT_LT(board.right() - box.right(), 20);
    EXPECT_LT(box.top() - board.top(), 20);
    app.press("Reject Routing Results");
}

TEST_F(RipupModule, ARunThatIsStoppedKeepsWhatIsMissingInTheRouteList)
{
    open(tangled_chips(1));
    EXPECT_FALSE(app.is_enabled("Stop Routing"));
    // Hands control back to the test while the router is busy, so `press` returns in the middle of
    // the run and the disabled commands can be seen.
    app.interrupt_when([&] { return mod_router_busy(); });
    app.press("Start Routing");
    EXPECT_FALSE(app.is_enabled("Setup Router"));
    EXPECT_FALSE(app.menu_enabled("Autoroute/Start Routing"));

    app.press("Stop Routing");
    EXPECT_EQ(app.dialog(), "Router Interrupted");
    // Escape answers the box about the interruption, and the results so far can still be saved.
    app.key(Qt::Key_Escape);
    app.press("Save Routing Results");
    EXPECT_THAT(job().routes, Not(IsEmpty()));
    EXPECT_TRUE(app.is_enabled("Start Routing"));
}

TEST_F(RipupModule, AClickWhileTheRunEndsLeavesTheClosingBoxToBeAnswered)
{
    open(tangled_chips(1));
    app.interrupt_when([&] { return mod_router_busy(); });
    app.press("Start Routing");
    // Armed a second time so that the pointer move, too, returns before the run is over.
    app.interrupt_when([&] { return mod_router_busy(); });
    app.move_to_pixel({100, 100});
    // Without a run still going, the click below would prove nothing.
    ASSERT_TRUE(mod_router_busy());

    // The run ends while the click's move is handled, and its box takes the rest of the click.
    app.click_pixel({100, 100});
    EXPECT_EQ(app.dialog(), "Router Stopped");
    app.press("Save Routing Results");
    EXPECT_THAT(tracks_of(job()), Not(IsEmpty()));
}

TEST_F(RipupModule, ABoardThatCannotBeLoadedIsLeftAlone)
{
    // The extra net over J1.1 and J2.1 is what the router is expected to refuse.
    open(two_pins({1000, 1000}, {2000, 1000}).net("twice", {"J1.1", "J2.1"}).connections());
    const Design before = job();
    app.press("Start Routing");
    EXPECT_THAT(app.answer(), HasSubstr("Cannot load data!"));
    // No closing box follows the message, since no run took place.
    EXPECT_EQ(app.dialog(), "");
    EXPECT_TRUE(before == job());
}

TEST_F(RipupModule, AStepDialogEditsEachPassAndStoresWhateverTheSetupDialogDoes)
{
    open(empty_board());
    app.press("Setup Router");
    // Escape later drops this change: `expected` leaves the power pattern at its default, while
    // the step dialog's values are kept.
    app.check("1 Power Pattern", false);
    app.press("Set up Signal Cost");
    app.fill("Via hole", "77");
    app.fill("Start Pass", "7");
    app.focus("Show pass");
    // End goes to the last pass, shown as ">=6" and stored at index 5.
    app.key(Qt::Key_End);
    EXPECT_EQ(app.value("Pass number"), ">=6");
    EXPECT_EQ(app.value("Maximum route cost"), "200");
    // 0.0125 inch is 12.5 thousandths, and the stored pitch is the whole number 12.
    app.fill("Routing pitch", "0.0125");
    app.press("OK");
    // Start pass 7 brings up a message and leaves the dialog open, so it is corrected to 6 and
    // confirmed again.
    app.answer();
    app.fill("Start Pass", "6");
    app.press("OK");
    app.key(Qt::Key_Escape);

    RouterParameters expected;
    expected.passes(RouterStep::signal_cost)[0].via_cost = 77;
    expected.passes(RouterStep::signal_cost)[5].pitch = 12;
    expected.step(RouterStep::signal_cost).start_pass = 6;
    EXPECT_TRUE(router == expected);

    app.press("Setup Router");
    app.fill("Minimum Clearance", "0.02");
    app.press("Restore System Defaults");
    app.answer("Yes");
    app.press("Close");
    // Restoring the defaults also undoes what the step dialog stored earlier, not just the
    // clearance typed above.
    EXPECT_TRUE(router == RouterParameters{});
}

/// A step that adds costs of its own has Tab go down the column of costs, then down the search's.
TEST_F(RipupModule, TabGoesDownTheCostsBeforeTheSearch)
{
    open(empty_board());
    app.press("Setup Router");
    app.press("Set up Signal Rip-Retry");
    for (const auto& [from, to, typed] : {std::tuple{"Via hole", "Ripsearch max violate", "7"},
                                          std::tuple{"Maximum ripup depth", "Routing pitch", "0.05"}}) {
        app.focus(from);
        app.key(Qt::Key_Tab);
        // The text goes to whichever field Tab reached, so finding it under `to` shows where the
        // focus went.
        app.type(typed);
        EXPECT_EQ(app.value(to), typed) << from;
    }
    app.press("Cancel");
    app.press("Close");
}

TEST_F(RipupModule, EachKindOfStepHasItsOwnFields)
{
    open(empty_board());
    app.press("Setup Router");
    app.press("Set up Power Pattern");
    app.fill("Off-bus capture", "0.3");
    app.press("OK");
    app.press("Set up Signal Memory");
    app.check("Fix routes");
    app.press("OK");
    app.press("Set up Power Rip-Retry");
    EXPECT_FALSE(app.is_enabled("Routing at 45 degrees"));
    app.choose("Rip up fixed routes", "Yes");
    app.press("OK");
    app.press("Set up Final Optimise");
    app.choose("Optimisation order", "LS-SL");
    app.press("OK");
    // Cancelled after the pass was changed and left, so nothing of this step appears in
    // `expected`.
    app.press("Set up Interim Optimise");
    app.fill("Maximum ripup depth", "9");
    app.focus("Show pass");
    app.key(Qt::Key_End);
    app.press("Cancel");
    app.press("Close");

    RouterParameters expected;
    expected.power_pattern.off_bus_capture = 300;
    expected.signal_memory.fix_routes = true;
    expected.passes(RouterStep::power_rip_retry)[0].rip_fixed_routes = true;
    expected.passes(RouterStep::final_optimise)[0].optimise_order = 3;
    EXPECT_TRUE(router == expected);
}

TEST_F(RipupModule, LayerSettingsBelongToTheSignalLayersInOrder)
{
    BoardBuilder board = empty_board();
    // Every inner layer is first made silk screen. Layer 3 then becomes the GND plane and layer 7
    // the one inner signal layer.
    std::ranges::fill(std::span{board.parameters().planes}.subspan(first_inner_layer), plane_silk_screen);
    board.power_net("GND", {}, 3).parameters().planes[7] = plane_signal_copper;
    // Enabled beforehand in a slot that no signal layer uses, to show that OK clears it.
    board.parameters().router.layers[3].enabled = true;
    open(board);

    app.press("Setup Layers");
    EXPECT_TRUE(app.shows("GND power plane"));
    EXPECT_FALSE(app.is_enabled("Enable 3"));
    app.check("Enable 7");
    app.choose("Direction 7", "Any");
    app.press("OK");
    // The slots count signal layers, not board layers: layer 7 is the third signal layer and so
    // has index 2.
    EXPECT_TRUE((router.layers[2] == RoutingLayerSettings{RoutingDirection::any, true}));
    EXPECT_FALSE(router.layers[3].enabled);
}

TEST_F(RipupModule, TheSystemDefaultsAreKeptInTheMasterParameters)
{
    app.menu("Edit/System Defaults/Rip / Retry Autorouter costs");
    EXPECT_EQ(app.dialog(), "Default Rip-Retry Router Setup");
    app.fill("number 6 maximum", "4");
    app.press("Close");
    // Read back from the stored master parameters, so the dialog must have written them on
    // closing.
    EXPECT_EQ(load_master_parameters()->router.loop_count, 4);
}

} // namespace
} // namespace tessel::ripup
