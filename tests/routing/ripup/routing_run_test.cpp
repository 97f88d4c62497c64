// A whole run: what it refuses, what it keeps, the order of its steps, and how it copes with interruptions.
#include "database/copper.h"
#include "geometry/arc.h"
#include "geometry/clearance.h"
#include "routing/ripup/engine/allocation.h"
#include "routing/ripup/router_fixture.h"
#include "routing/ripup/step_driver.h"
#include "support/scratch_folder.h"
#include "support/shipped_font.h"

namespace tessel::ripup {
namespace {

using enum RouterStep;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Stands in for the program around the router. Tests replace the poll to interrupt a run, set the
// clock's stride, and read back the latest progress and the errors.
struct ScriptedHost : SrHost {
    std::function<Interruption()> poll = [] { return Interruption::none; };
    // At 0 the clock stands still, so nothing falls due by time. At 1000 successive looks read
    // 1000, 2000, 3000.
    int64_t seconds_per_look = 0;
    int64_t now = 0;
    // Only the latest report is kept. A poll may read it to decide by the pass that is under way.
    SrProgress last;
    std::vector<std::string> errors;

    Interruption sr_cb_poll_stop() override { return poll(); }
    int64_t sr_cb_seconds() override { return now += seconds_per_look; }
    void sr_cb_progress(const SrProgress& progress) override { last = progress; }
    void sr_cb_error(const std::string& message) override { errors.push_back(message); }
};

/// A run that is loaded and ready for its steps.
struct LoadedRun {
    explicit LoadedRun(const BoardBuilder& board) : design(board.design())
    {
        Progress unseen;
        // The export has to come first, and a failure there skips the load. EXPECT is used because
        // ASSERT returns from the function, which a constructor doesn't allow.
        EXPECT_TRUE(run.export_board() && run.load_engine(unseen));
    }

    // Members are initialised in the order of their declaration, so the design and the host must
    // stay above the run that is built from them.
    Design design;
    ScriptedHost host;
    RoutingRun run{design, host};
};

TEST(RipupRun, RefusesWhatItCannotRouteSafely)
{
    // Each case spoils one thing in a board that is otherwise routable, and names a piece of the
    // reason that must come back.
    const std::pair<std::function<void(Design&)>, const char*> cases[] = {
        {[](Design& d) { d.profile[0].size_index = profile_rout_index; }, "no board profile"},
        {[](Design& d) { d.nets[0].net_code = 0; }, "without a net code"},
        {[](Design& d) { d.parameters.router.passes(signal_cost)[5].pitch = 0; }, "Step 5"},
        {[](Design& d) { d.parameters.router.signal_memory.pitch = 0; }, "Step 4"},
        {[](Design& d) { d.parameters.sizes[1].round_pad = -5; }, "size"},
        {[](Design& d) { d.parts[0].position.x = 5'000'000; }, "too far"},
        {[](Design& d) {
             // The second net claims the pins that the first one already has.
             d.nets.push_back({0, 2, d.nets[0].pins});
         },
         "Error code -8\n'Bad net partpin'\nCannot load data!"},
    };
    for (const auto& [spoil, message] : cases) {
        // Built anew for each case, so that one case's damage can't cause the next one's refusal.
        Design design = two_pins({1000, 1000}, {1500, 1200}).design();
        spoil(design);
        SrHost host;
        EXPECT_THAT(route_design(design, host).reason(), HasSubstr(message));
    }
}

TEST(RipupRun, RoutingTwiceOverCopperThatIsNotItsOwnLosesDoublesAndCrossesNothing)
{
    use_shipped_font();
    BoardBuilder board = two_pins({700, 1250}, {2300, 1250});
    board.part("J3", "PIN", {700, 700}).part("J4", "PIN", {1200, 700}).net("", {"J3.1", "J4.1"}).pads();
    // This track is flagged as not routed, and must come through both runs with the flag still
    // set.
    Item hidden = make_track(1, {{600, 1900}, {800, 1900}});
    hidden.not_routed = true;
    // Apart from the first and last items, these stand on or around the straight line at y = 1250
    // between J1 and J2, so net 1 has to find a way past them. Net code 7 belongs to no net of
    // this board.
    ItemList kept{
        fixed(make_track(board.parameters().signal_size_index, {{700, 700}, {950, 850}, {1200, 700}}, 2)),
        fixed(make_track(9, {{900, 1100}, {900, 1400}}, 7)),
        make_arc_track(1, {{1100, 1100}, {1100, 1400}}, {-100}),
        make_circle(1, {1450, 1250}, 80),
        make_text(1, {1600, 1200}, 100, 0, "TXT"),
        make_fill(1, {{{2000, 1240}, {2100, 1240}}, {{2000, 1250}, {2100, 1250}}})[0],
        make_pad(ItemKind::square_pad, 1, {2190, 1250}, 7),
        hidden,
    };
    // The net 2 track goes on the top and on layer 5 but not on the bottom, where the hidden track
    // takes its place.
    for (const Item& item : kept)
        board.item(top_layer, item).item(bottom_layer, item.net_code == 2 ? hidden : item).item(5, item);
    // The via is foreign copper that must stay. The track has net 1's code but touches neither of
    // its pins, so it's the one piece that should vanish.
    board.item(drilled_layer, fixed(make_via({2300, 700}, 7)))
        .track(top_layer, {{1500, 700}, {1800, 700}}, 1);

    Design design = board.design();
    // The second run takes the first one's output as its input, so an item that is both kept and
    // written again would be found twice.
    for (int run = 0; run < 2; ++run) {
        design = routed(design);
        for (const Item& item : kept)
            EXPECT_THAT(design.layers[top_layer], Contains(item).Times(1));
        // Layer 5 is compared whole, so even the order of its items has to survive.
        EXPECT_EQ(design.layers[5], kept);
        EXPECT_THAT(design.layers[drilled_layer], Contains(fixed(make_via({2300, 700}, 7))).Times(1));
        // (1800, 700) is an end of the loose track, so no track may still have it among its
        // points.
        EXPECT_THAT(tracks_of(design),
                    Not(Contains(testing::Field(&Item::points, Contains(Point{1800, 700})))));
        EXPECT_THAT(design.routes, IsEmpty());
        EXPECT_EQ(faults_of(design), "");
    }
}

TEST(RipupRun, TracksKeepClearOfArcsAndCircles)
{
    // The artwork checker doesn't see curves, so their distance is measured here, chord by chord.
    constexpr int chord = 5;
    // Each curve is paired with a chain of short chords that follows it. The circle becomes an arc
    // between two points 2 apart at y = 1250 - 130 = 1120 with a height of 260, twice the radius,
    // which closes it but for that small gap.
    const std::pair<Item, std::vector<Point>> cases[] = {
        {make_arc_track(1, {{1500, 1100}, {1500, 1400}}, {100}),
         geo_arc_to_points({1500, 1100}, {1500, 1400}, 100, chord)},
        {make_circle(1, {1500, 1250}, 130), geo_arc_to_points({1499, 1120}, {1501, 1120}, 260, chord)},
    };
    for (const auto& [curve, chords] : cases) {
        const Design design = routed(
            two_pins({700, 1250}, {2300, 1250}).item(top_layer, curve).item(bottom_layer, curve).design());
        EXPECT_THAT(design.routes, IsEmpty());
        const SizesTable& sizes = design.parameters.sizes;
        // The chords get size 1, the same as the curve, so their copper is as wide. Every laid
        // piece is measured against every chord, with one unit of clearance given up for rounding.
        for (const Item& track : tracks_of(design))
            for (const CopperPrimitive& laid : item_copper(track, sizes))
                for (const CopperPrimitive& piece : item_copper(make_track(1, chords), sizes))
                    ASSERT_FALSE(geo_clearance(laid, piece, design.parameters.router.min_clearance - 1));
    }
}

TEST(RipupRun, AFixedViaKeepsItsPlaceAndItsFlag)
{
    BoardBuilder board =
        two_pins({1000, 1000}, {2000, 1000}).item(drilled_layer, fixed(make_via({1500, 1500}, 1)));
    // These two tracks already join the pins through the via, so there is nothing left to route.
    board.track(top_layer, {{1000, 1000}, {1500, 1500}}, 1)
        .track(bottom_layer, {{1500, 1500}, {2000, 1000}}, 1);
    const Design design = routed(board.design());
    EXPECT_THAT(design.layers[drilled_layer], Contains(fixed(make_via({1500, 1500}, 1))));
    // An exact comparison: tracks that were relaid, split or put in another order would fail it.
    EXPECT_EQ(tracks_of(design), tracks_of(board.design()));
}

TEST(RipupRun, CopperOnALayerThatIsNotRoutedKeepsViasAwayButNotTracks)
{
    // The two parts are on opposite sides, so the connection can't be made without a via.
    BoardBuilder board = empty_board().part("C1", "SMD2", {1000, 1000}).part("C2", "SMD2", {2000, 1000}, 4);
    board.net("", {"C1.2", "C2.2"});
    // The track on layer 5 becomes 300 wide and covers y from 850 to 1150, with both pins under
    // it. The routed tracks may cross that band, but the via has to lie outside it.
    board.parameters().sizes[9].track = 300;
    board.item(5, make_track(9, {{900, 1000}, {2100, 1000}}));
    const Design design = routed(board.design());
    EXPECT_EQ(via_count(design), 1);
    EXPECT_EQ(faults_of(design), "");
}

TEST(RipupRun, PinsThatDoNotExistAreSkippedAndTheRestListedWhenNoStepRuns)
{
    // GAPPY has two pins: the first has no usable pad, and the second has a top pad 100 to the
    // right of the part.
    BoardBuilder board = empty_board().outline(
        {"GAPPY", {{unused_pad_layer}, {top_layer, {ItemKind::square_pad, 3}, {100, 0}}}});
    board.part("Q1", "MISSING", {700, 700})
        .part("Q2", "GAPPY", {1000, 1000})
        .part("R1", "AXIAL", {1500, 1500});
    // Q1 has no known outline, Q2.1 has no pad and Q2.3 is beyond the last pin. That leaves Q2.2
    // and R1.2, which make a single connection.
    board.net("", {"Q1.1", "Q2.1", "Q2.2", "Q2.3", "R1.2"});
    // An empty list turns off every step, so the entry below comes from the netlist and not from a
    // failed attempt.
    enable_only(board.parameters().router, {});
    // The positions include the pin offsets: 1000 + 100 = 1100 for Q2.2, and 1500 + 400 = 1900 for
    // R1.2.
    EXPECT_THAT(routed(board.design()).routes,
                ElementsAre(RouteEntry{{{1900, 1500}, drilled_layer, {ItemKind::round_pad, 1}},
                                       {{1100, 1000}, top_layer, {ItemKind::square_pad, 3}},
                                       board.parameters().signal_size_index,
                                       false,
                                       1}));
}

TEST(RipupRun, TheRipStepIsRepeatedAndTheInterimOptimiseRunOnlyWhileConnectionsAreMissing)
{
    // Takes its board by value, so the settings made here don't reach the caller's. The callback
    // notes each step that the run announces, in order.
    const auto steps_run = [](BoardBuilder board) {
        enable_only(board.parameters().router, {signal_rip_retry, interim_optimise, final_optimise});
        // One loop means one repeat: the rip step runs at most twice.
        board.parameters().router.loop_count = 1;
        std::vector<RouterStep> steps;
        LoadedRun{board}.run.route([&](RouterStep step) { steps.push_back(step); });
        return steps;
    };
    BoardBuilder board = two_pins({1000, 1000}, {1500, 1000});
    EXPECT_THAT(steps_run(board), ElementsAre(signal_rip_retry, final_optimise));
    // The keepout covers the pin at (1000, 1000), so the connection stays missing and both rounds
    // run in full. The final optimise still follows.
    EXPECT_THAT(
        steps_run(board.keepout({900, 900}, {1100, 1100})),
        ElementsAre(signal_rip_retry, interim_optimise, signal_rip_retry, interim_optimise, final_optimise));
}

TEST(RipupRun, PassesBeginAtTheStartPassAndTheLastRecordServesTheRest)
{
    RouterParameters router;
    // Starting at pass 2, the cost limit goes from 100 to 200 and then stays there, because a pass
    // beyond the last record uses that record again.
    router.step(power_cost).start_pass = 2;
    const SrPasses passes = passes_of_step(router, power_cost);
    EXPECT_THAT((std::array{passes[0].max_route_cost, passes[1].max_route_cost, passes[2].max_route_cost}),
                ElementsAre(100, 200, 200));
}

TEST(RipupRun, SkippingEndsOnePassAndStoppingAtAnyMomentLeavesASoundBoard)
{
    BoardBuilder board = two_pins({1000, 1000}, {1500, 1200});
    enable_only(board.parameters().router, {signal_cost});
    LoadedRun skipped{board};
    // Set after loading, so only the routing itself is interrupted. Passes 1 and 2 are skipped as
    // soon as they have been reported, and pass 3 is left to finish the connection. Had a skip
    // ended the whole step, the last pass would be 1.
    skipped.host.poll = [&] {
        return skipped.host.last.pass < 3 ? Interruption::skip_step : Interruption::none;
    };
    EXPECT_EQ(skipped.run.route(), SrStatus::ok);
    EXPECT_EQ(skipped.host.last.pass, 3);
    EXPECT_EQ(skipped.host.last.routed, 1);

    // The counts spread the stop over different moments of a run.
    for (const int polls : {3, 20, 45, 70}) {
        ScriptedHost host;
        // The countdown lives in the lambda. With 3, the first three polls let the run go on, and
        // the fourth and later ones stop it.
        host.poll = [left = polls]() mutable {
            return --left < 0 ? Interruption::stop_routing : Interruption::none;
        };
        // Connections may be missing here, as long as the route list has entries. Shorts are still
        // reported, so half-finished copper would show.
        EXPECT_EQ(faults_of(routed(tangled_chips(1).design(), std::move(host))), "") << polls;
    }
}

TEST(RipupRun, CheckpointsAndCompactionsAfterEveryConnectionLeaveASoundBoard)
{
    ScriptedHost host;
    // Every look at the clock finds 1000 seconds gone, so work that waits for time to pass is due
    // each time.
    host.seconds_per_look = 1000;
    const Design design = routed(tangled_chips(1).design(), std::move(host));
    EXPECT_THAT(design.routes, IsEmpty());
    EXPECT_EQ(faults_of(design), "");
}

TEST(RipupRun, AFullDiskIsReportedAndTheLastGoodCheckpointStands)
{
    BoardBuilder board = two_pins({1000, 1000}, {1500, 1000});
    // This connection runs at a slant and is still open when signal_cost begins, while J1 to J2 is
    // already done.
    board.part("J3", "PIN", {1000, 1300}).part("J4", "PIN", {1500, 1700}).net("", {"J3.1", "J4.1"});
    LoadedRun late{board};
    // The disk is full for as long as this holds a value, so a test can fill it in mid-run and
    // free it again.
    std::optional<FullDisk> full;
    // Checkpoints of the steps before signal_cost are written normally. Those after it fail.
    late.run.route([&](RouterStep step) {
        if (step == signal_cost)
            full.emplace();
    });
    full.reset();
    EXPECT_THAT(late.host.errors, Contains(HasSubstr("Unable to create .bro file")));
    EXPECT_THAT(late.host.errors, Contains(HasSubstr("Cannot create temporary file")));
    // Read from the last checkpoint that could be written, which has the first connection but not
    // the second.
    EXPECT_THAT(late.run.results()->unrouted, SizeIs(1));

    LoadedRun early{board};
    // Filled after loading but before the first step, so this run never gets a good checkpoint and
    // has no results to return.
    full.emplace();
    early.run.route();
    // A second run over the same design shows that the export, too, reports a full disk.
    const Result<> exported = RoutingRun{early.design, early.host}.export_board();
    full.reset();
    EXPECT_FALSE(early.run.results());
    EXPECT_THAT(exported.reason(), HasSubstr("Unable to create .brs file"));
}

TEST(RipupRun, AMapTooLargeForMemoryEndsTheRunWithItsRoutesRecorded)
{
    // The board is 89,900 units on a side. At a pitch of 1 that makes more than eight billion
    // squares a layer.
    BoardBuilder board = two_pins({1000, 1000}, {1500, 1000}).profile({100, 100}, {90'000, 90'000});
    board.part("J3", "PIN", {1000, 1300}).part("J4", "PIN", {1500, 1700}).net("", {"J3.1", "J4.1"});
    // Only the first signal_cost pass gets this pitch, so earlier steps can still route J1 to J2.
    board.parameters().router.passes(signal_cost)[0].pitch = 1;
    LoadedRun loaded{board};
    testing::internal::CaptureStderr();
    EXPECT_EQ(loaded.run.route(), SrStatus::no_memory);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("Autorouter out of memory at checkpoint 63\n"));
    EXPECT_THAT(loaded.host.errors, Contains(HasSubstr("No memory")));
    // The connection made before the failure is kept, and only J3 to J4 is listed.
    EXPECT_THAT(loaded.run.results()->unrouted, SizeIs(1));
}

/// The report names the checkpoint of the request for memory that failed, and the bytes that it asked for,
/// whether it fails in a step or while the loaded copper is taken in before it.
TEST(RipupRun, RunningOutOfMemoryNamesTheRequestThatFailed)
{
    BoardBuilder plain = two_pins({1000, 1000}, {1500, 1000});
    plain.part("J3", "PIN", {1000, 1300}).part("J4", "PIN", {1500, 1700}).net("", {"J3.1", "J4.1"});
    // A copy with a track that leads from J1 to nowhere, for the request that is made only when
    // there is copper to take in.
    BoardBuilder with_copper = plain;
    with_copper.track(top_layer, {{1000, 1000}, {1200, 1100}}, 1);
    // Here a fixed via already joins J1 to J2, so there is a via to read back.
    BoardBuilder with_via = plain;
    with_via.item(drilled_layer, fixed(make_via({1500, 1500}, 1)))
        .track(top_layer, {{1000, 1000}, {1500, 1500}}, 1)
        .track(bottom_layer, {{1500, 1500}, {1500, 1000}}, 1);
    // Its pads are on opposite sides, so that its route needs a via.
    BoardBuilder across = empty_board().part("C1", "SMD2", {1000, 1000}).part("C2", "SMD2", {2000, 1000}, 4);
    across.net("", {"C1.2", "C2.2"});
    // The boards are held by reference, so they must outlive the table.
    const struct {
        Checkpoint checkpoint;
        const BoardBuilder& board;
    } cases[] = {
        {Checkpoint::spanning_tree, plain},     {Checkpoint::connection_list, plain},
        {Checkpoint::cell_list, plain},         {Checkpoint::free_cell_list, plain},
        {Checkpoint::open_list, plain},         {Checkpoint::point_buffer, plain},
        {Checkpoint::route_table, plain},       {Checkpoint::chain_tracks, with_copper},
        {Checkpoint::route_tracks, plain},      {Checkpoint::track_points, plain},
        {Checkpoint::route_vias, across},       {Checkpoint::routes_read_back, plain},
        {Checkpoint::tracks_read_back, plain},  {Checkpoint::points_read_back, plain},
        {Checkpoint::vias_read_back, with_via}, {Checkpoint::pins_read_back, plain},
        {Checkpoint::mapper_block, plain},      {Checkpoint::mapper_results, plain},
        {Checkpoint::window_squares, plain},    {Checkpoint::window_items, plain},
    };
    for (const auto& [checkpoint, board] : cases) {
        LoadedRun loaded{board};
        // Set after loading, so that the failure strikes in the run and not in the setup.
        sr_fail_allocation(checkpoint);
        testing::internal::CaptureStderr();
        EXPECT_EQ(loaded.run.route(), SrStatus::no_memory) << checkpoint;
        const std::string report = testing::internal::GetCapturedStderr();
        // Proves that the chosen request was really reached. Without this, a checkpoint that the
        // board never gets to could go unnoticed.
        EXPECT_FALSE(sr_allocation_failure_pending()) << checkpoint;
        // Clears the setting, so that a failure left pending can't strike in the next case.
        sr_fail_allocation(Checkpoint::elsewhere);
        EXPECT_THAT(report, HasSubstr(strprintf("Autorouter out of memory at checkpoint %d\nRequested size ",
                                                static_cast<int>(checkpoint))));
        EXPECT_THAT(report, Not(HasSubstr("Requested size 0 bytes")));
    }
}

TEST(RipupRun, MemoryReportsAreAppendedToTheLog)
{
    const ScratchFolder folder;
    const Design design = empty_board().design();
    const LayerPlan plan{design.parameters};
    const BoardFile board;
    // The engine needs a recorder, but this test routes nothing, so an empty board file and no
    // further data are enough.
    CheckpointRecorder recorder{plan, board, design.parameters.sizes, {}};
    ScriptedHost host;
    SrEngine engine{host, recorder};
    engine.sr_init(2, {}, {true, true});
    // Tried before a path is set: the call must fail with one message to the host.
    EXPECT_EQ(engine.sr_log_memory_usage(), SrStatus::log_open_failed);
    EXPECT_THAT(host.errors, ElementsAre("No log file path set"));

    const std::string log = folder.write("log", "earlier\n");
    engine.sr_set_log_path(log);
    EXPECT_EQ(engine.sr_log_memory_usage(), SrStatus::ok);
    // The earlier line must still stand first, which shows that the report is added and doesn't
    // overwrite the file. With nothing routed, the ripped count is 0.
    EXPECT_THAT(*read_file(log), testing::AllOf(testing::StartsWith("earlier\nRouter memory usage :-\n"),
                                                HasSubstr("      0 ripped      (0 bytes)\n\n")));
}

} // namespace
} // namespace tessel::ripup
