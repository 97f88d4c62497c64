/*
 * Drives the one global job through checkout, check-in, save, load and discard, and watches its
 * stamps, modified state and title. Editing works on numbered blocks: a checkout copies job data
 * into them, a check-in compares and copies back, and a data set that differs is stamped with the
 * current generation. Tests of the fixture start from the same small board; the Parameters tests
 * work on plain values.
 */
#include "database/job.h"

#include "database/checkout.h"
#include "support/board_builder.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using namespace testing;

class Job : public Test {
protected:
    Job()
    {
        // Blocks are global state, and the pool test below counts on the first free one being 41.
        blk_reset();
        BoardBuilder{}
            .profile({0, 0}, {900, 900})
            .part("R1", "AXIAL", {100, 100})
            .net("A", {"R1.1", "R1.2"})
            .pads()
            .connections()
            .open();
    }

    ScratchFolder folder;
    std::string path = folder.path("board.t2");
};

TEST_F(Job, OnlyARealDifferenceIsStampedAtCheckIn)
{
    // Stamps made while the fixture opened the board must be older than those made from here on,
    // or the last two checks could not tell them apart.
    job_next_generation();
    job_checkout_parts(0);
    job_checkout_routes(1);
    job_checkout_layers(5);
    // Marks are working state that a check-in must not take for a change.
    blk_parts(0)[0].marked = true;
    blk_routes(1)[0].marker = 11;
    job_checkin_parts(0);
    job_checkin_routes(1);
    job_checkin_layers(5);
    EXPECT_FALSE(job_is_modified());

    // Layer n of this checkout sits in block 5 + n. The job itself keeps its old layer until the
    // check-in.
    items(5 + top_layer).push_back(make_via({1, 1}));
    EXPECT_THAT(job().layers[top_layer], IsEmpty());
    job_checkin_layers(5);
    EXPECT_THAT(job().layers[top_layer], SizeIs(1));
    EXPECT_TRUE(job_is_modified());
    EXPECT_EQ(job_stamp_of(DataSet::artwork), job_generation());
    EXPECT_LT(job_parts_stamp(), job_generation());
}

TEST_F(Job, AnotherJobStampsOnlyWhatClearingTheLastOneStamps)
{
    // Call this generation g. The circuit is cleared and stamped at g, is already empty when the
    // discard runs at g + 1, and so still carries g after the load at g + 2.
    job_next_generation();
    job_circuit_clear();
    job_next_generation();
    job_discard();
    EXPECT_EQ(job_stamp_of(DataSet::circuit), job_generation() - 1);
    job_next_generation();
    ASSERT_TRUE(job_save_design(path));
    ASSERT_TRUE(job_load_design(path));
    for (const DataSet cleared :
         {DataSet::artwork, DataSet::routes, DataSet::parts, DataSet::nets, DataSet::names, DataSet::profile})
        EXPECT_EQ(job_stamp_of(cleared), job_generation()) << static_cast<int>(cleared);
    EXPECT_EQ(job_stamp_of(DataSet::circuit), job_generation() - 2);
    EXPECT_GE(job_parts_stamp(), job_circuit_stamp());
}

TEST_F(Job, ViewsAreNoChangeButTablesAre)
{
    job_parameters().artwork_view.zoom = 9;
    job_parameters().grid_mode = GridMode::user;
    EXPECT_FALSE(job_is_modified());
    job_parameters().sizes[3].drill = 1;
    EXPECT_TRUE(job_is_modified());

    // Starts again from an unmodified job, so that the next check rests on cct alone.
    job_new({});
    job().cct.valid = true;
    EXPECT_TRUE(job_is_modified());
}

TEST_F(Job, CircuitPartsWithoutABlockAreLeftAlone)
{
    const CircuitBlocks blocks{.first_wires = 8};
    EXPECT_FALSE(job_checkout_circuit(blocks));
    job_adopt({.circuit = Circuit{.header = new_circuit_header(), .tray = {{"RES", 0}}}});

    auto header = job_checkout_circuit(blocks);
    header->view.zoom = 5;
    job_checkin_circuit(header, blocks);
    EXPECT_FALSE(job_is_modified());
    EXPECT_EQ(job().circuit->header.view.zoom, 5);

    // Wires of page p sit in block first_wires + p - 1, so block 15 holds page 8.
    items(15).push_back(make_track(0, {{0, 0}, {1, 1}}));
    // Even without a header the wires are taken back, while the tray, for which no block was
    // given, keeps its entry.
    job_checkin_circuit(std::nullopt, blocks);
    EXPECT_TRUE(job_is_modified());
    EXPECT_THAT(job().circuit->page_wires(8), SizeIs(1));
    EXPECT_THAT(job().circuit->tray, SizeIs(1));
}

TEST_F(Job, SavingWritesWhatTheHookChecksInAndKeepsTheStatus)
{
    job_set_title("Artwork Editor");
    EXPECT_EQ(job_title(), "Tessel 2 - (unnamed) : Artwork Editor");
    // This hook runs before the file is written: the empty profile it checks in is what the reload
    // returns, and the job still counts as unmodified after the save.
    const ScopedSaveHooks hooks{[] { job_checkin_profile(ItemList{}); }};
    ASSERT_TRUE(job_save_design(path));
    EXPECT_EQ(job_title(), "Tessel 2 - " + path + " : Artwork Editor");
    EXPECT_FALSE(job_is_modified());

    const Design saved = job();
    job_discard();
    EXPECT_EQ(job_title(), "Tessel 2 - No job selected");
    ASSERT_TRUE(job_load_design(path));
    EXPECT_EQ(Design{job()}, saved);
    EXPECT_THAT(job().profile, IsEmpty());
}

TEST_F(Job, AFailedSaveChangesNothing)
{
    ASSERT_TRUE(job_save_design(path));
    const std::string before = folder.read("board.t2");
    // Makes the job modified, so that a failed save which cleared that state would show.
    job_clear_artwork();
    int hook_runs = 0;
    const ScopedSaveHooks hooks{{}, [&] { ++hook_runs; }};
    {
        const FullDisk full{100};
        EXPECT_FALSE(job_save_design(path));
    }
    EXPECT_FALSE(job_save_design(folder.path("absent/other.t2")));
    // The path is good again and the disk no longer full; this save fails because of the data.
    job().nets[0].pins.resize(40000);
    EXPECT_FALSE(job_save_design(path));

    EXPECT_EQ(folder.read("board.t2"), before);
    EXPECT_EQ(job().path, path);
    EXPECT_TRUE(job_is_modified());
    // The second hook runs once for each save, failed ones included.
    EXPECT_EQ(hook_runs, 3);
}

TEST_F(Job, ADamagedFileOpensUnnamedOrNotAtAll)
{
    ASSERT_TRUE(job_save_design(path));
    const std::string whole = folder.read("board.t2");

    // A load can return false and still open what it could read, here the part, but without a
    // name. From the first 100 bytes no job opens at all.
    EXPECT_FALSE(job_load_design(folder.write("cut.t2", whole.substr(0, whole.size() - 30))));
    EXPECT_EQ(job_title(), "Tessel 2 - (unnamed)");
    EXPECT_THAT(job().parts, SizeIs(1));

    EXPECT_FALSE(job_load_design(folder.write("stub.t2", whole.substr(0, 100))));
    EXPECT_EQ(job().kind, JobKind::none);
}

TEST_F(Job, OnlyHandedOutBlocksGoBackToThePool)
{
    // Block 5 does not come from blk_new, so blk_free empties it without adding it to the pool,
    // which hands out 41 to 100.
    items(5).emplace_back();
    blk_free(5);
    EXPECT_THAT(items(5), IsEmpty());
    for (int expected = 41; expected <= 100; ++expected)
        EXPECT_EQ(blk_new(), expected);
    EXPECT_EQ(blk_new(), no_block);

    blk_names(50).push_back("A");
    blk_free(50);
    EXPECT_EQ(blk_new(), 50);
    EXPECT_THAT(blk_names(50), IsEmpty());
}

TEST(Parameters, ANewJobTakesTheMastersTablesButNotItsChoices)
{
    JobParameters master = sample_parameters();
    master.power_names[0] = "GND";
    master.planes[3] = plane_silk_screen;
    master.artwork_view_saved = true;
    master.digitiser.power_bias = PowerTrackBias::vertical;
    master.autorouter.via_cost = 9;

    JobParameters expected = sample_parameters();
    expected.planes.fill(plane_signal_copper);
    expected.digitiser.power_bias = PowerTrackBias::vertical;
    expected.autorouter.via_cost = 9;
    // The power name, the plane and the saved view flag set in the master are dropped; its
    // digitiser and autorouter settings carry over.
    EXPECT_EQ(par_builtin_defaults(master), expected);
}

TEST(Parameters, TheLastRecordServesWhatNoOtherDoes)
{
    RouterParameters router;
    router.step(RouterStep::signal_cost).start_pass = 5;
    EXPECT_EQ(router.pass_settings(RouterStep::signal_cost, 0).max_route_cost, 70);
    EXPECT_EQ(router.pass_settings(RouterStep::signal_cost, 7).max_route_cost, 200);

    const HeatReliefTable table{
        {{.track_width = 1, .min_drill = 10, .max_drill = 20}, {}, {}, {}, {.track_width = 5}}};
    EXPECT_EQ(heat_relief_for_drill(table, 20).track_width, 1);
    // The upper limit of a row still belongs to it, so 20 finds the first row; 21 fits none and
    // falls to the last.
    EXPECT_EQ(heat_relief_for_drill(table, 21).track_width, 5);
}

} // namespace
} // namespace tessel
