/*
 * Exports small boards for an external autorouter and compares the written design and script
 * files, or the report, with the expected text. A test describes its board with the builder, calls
 * open() to turn it into the current job, and may then change that job directly. export_job()
 * derives the file names from the job's settings, writes into a scratch folder and gives back one
 * string, which is empty when there was nothing to report. The last test leaves the job aside and
 * checks how the settings themselves are saved and loaded.
 */
#include "database/job.h"
#include "routing/specctra/exchange.h"
#include "routing/specctra/options.h"
#include "support/board_builder.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class SpecctraExport : public testing::Test {
protected:
    // Replaces all the router settings of the job, so a test must make its own changes to them
    // after this call. Starting from the factory values keeps a saved defaults file from having a
    // say in the expected text.
    void open()
    {
        board.open();
        job().cct = cct_factory_defaults();
        cct_apply_capability(job().cct, {});
    }

    /// The report, or why there is none.
    std::string export_job()
    {
        // There are two ways to fail: the file names can be refused, in which case the export is
        // not run, or the export itself can give up. Both return the bare reason. Problems that do
        // not stop the export come back as lines of the report.
        CctStatusBox box;
        CctReport report{CctReport::Direction::to_router, box};
        const auto files = cct_work_files(job().cct, folder.path());
        const auto exported = files ? cct_export(*files, "1.0", report) : files.failure();
        return exported ? report.text() : exported.reason();
    }

    ScratchFolder folder;
    BoardBuilder board = BoardBuilder{}.profile({0, 0}, {900, 800});
};

TEST_F(SpecctraExport, ASmallBoardIsWrittenWhole)
{
    const Item fixed_via = marked_new(make_via({500, 100}));
    // The part below asks for "f (1)" and still finds this outline, so case does not count. In the
    // file the name becomes F_{1}, as a blank or a round bracket would break up the word.
    board.outline({"F (1)", {{top_layer, {ItemKind::round_finger_vertical, 1}, {5, 6}}}})
        .part("R1", "AXIAL", {100, 100})
        .part("C1", "f (1)", {300, 400}, 5)
        .part("R2", "AXIAL", {100, 600}, 3)
        .net("A", {"R1.2", "C1.1"})
        .net("ALONE", {"R2.2"})
        .power_net("VCC", {"R1.1", "R2.1"}, 3)
        .track(top_layer, {{500, 100}, {300, 400}}, 1)
        .item(drilled_layer, fixed_via);
    open();
    // The via was made without a net, and its code can be set only once the job is open. It then
    // appears under SIG_1, with type fix because it is marked new, while the track is normal.
    job().layers[drilled_layer][0].net_code = 1;
    // The circle is written as a closed polygon of eight corners, once for the signal and once for
    // the power layers. The slanting corners lie 7 from the centre in x and y, which is 10 times
    // the cosine of 45 degrees, rounded.
    job().profile.push_back(make_circle(profile_keepout_index, {700, 700}, 10));
    // Leaves only the outlines that the expected library section lists.
    std::erase_if(job().outlines,
                  [](const auto& outline) { return outline.name != "AXIAL" && outline.name[0] != 'F'; });
    job().parameters.planes = {0, 1, 1, job().parameters.planes[3]};

    EXPECT_EQ(export_job(), "");
    // The comparison is exact, down to the line breaks. ALONE is missing from the network since it
    // has a single pin, and A is written as SIG_1. Orientation 3 comes out as front 90 and 5 as
    // back 270.
    EXPECT_EQ(folder.read("tessel2.dsn"), R"((pcb

  (parser
    (host_cad Kadmoor_Tessel)
    (host_version 1.0)
  )
  (resolution mil 1)
  (unit mil)
  (structure
    (boundary
      (path signal 26.000 0 0 900 0 900 800 0 800 0 0)
      (path power 26.000 0 0 900 0 900 800 0 800 0 0)
    )
    (layer lay1 (type signal) (direction horizontal))
    (layer lay3 (type power) (use_net VCC))
    (layer lay2 (type signal) (direction vertical))
    (via RO00)
    (control (off_grid off)
      (route_to_fanout_only on)
      (force_to_terminal_point on)
    )
    (rule (width 12)
      (clearance 12 (type pin_pin pin_smd pin_via pin_wire pin_area
          smd_smd smd_via smd_wire smd_area via_via via_wire via_area
          wire_wire wire_area area_area drill_gap)))
    (grid via 50)
    (grid wire 25)
    (keepout
      (polygon signal 26.000 707 707 700 710 693 707 690 700 693 693
        700 690 707 693 710 700 707 707)
    )
    (keepout
      (polygon power 26.000 707 707 700 710 693 707 690 700 693 693
        700 690 707 693 710 700 707 707)
    )
  )
  (placement (component AXIAL
      (place R1 100 100 front 0)
      (place R2 100 600 front 90)
    )
    (component F_{1}
      (place C1 300 400 back 270)
    )
  )
  (library
    (image AXIAL
      (pin RO01 1 0 0)
      (pin RO01 2 400 0)
    )
    (image F_{1}
      (pin RF01L1 (rotate 90) 1 5 6)
    )
    (padstack RF01L1
      (shape (rect lay1 -40 -12 40 12))
      (attach off)
    )
    (padstack RO00
      (shape (circle lay1 40))
      (shape (circle lay2 40))
      (attach off)
    )
    (padstack RO01
      (shape (circle lay1 60))
      (shape (circle lay2 60))
      (attach off)
    )
  )
  (network
    (net SIG_1 (pins R1-2 C1-1))
    (net VCC (rule (width 30))
      (pins R1-1 R2-1))
  )
  (wiring (wire (path lay1 12.000 500 100 300 400)
      (net SIG_1) (type normal))
    (via RO00 500 100 (net SIG_1) (type fix))
  )
)
)");
}

TEST_F(SpecctraExport, WhatTheRouterWouldStumbleOverIsReported)
{
    // No part uses INNER, yet both its pads are reported. R1.3 is a bad reference because AXIAL
    // has only pins 1 and 2.
    board.outline({"INNER", {{4, {ItemKind::round_pad, 1}}, {0, {ItemKind::antipad, 1}}}})
        .part("R1", "AXIAL", {100, 100})
        .part("R2", "AXIAL")
        .part("C1", "GONE", {300, 300})
        .part("D1", "PIN")
        .net("A", {"R1.1", "R1.3", "R2.1", "C1.1", "D1.1"});
    open();
    job().cct.max_pins = 1;
    // One export gathers all of these, so an error does not hide those after it. Too many layers,
    // below, ends the export at once with a reason in place of the report.
    EXPECT_EQ(export_job(), "WARNING : Part R2 not placed\n"
                            "ERROR : Outline GONE of part C1 not found\n"
                            "ERROR : There are too many part pins for the selected router\n"
                            "ERROR : Illegal INNER pin 0 layer 4\n"
                            "ERROR : Illegal INNER pin 1 type 7\n"
                            "ERROR : Bad partpin reference R1.3\n"
                            "WARNING : Part D1 referenced but not placed\n");
    job().cct.max_signal_layers = 1;
    EXPECT_EQ(export_job(), "Too many layers selected for this router type");
}

TEST_F(SpecctraExport, APowerNetWithABlankNameStillHasOne)
{
    board.part("R1", "AXIAL", {100, 100}).power_net("VCC", {"R1.1", "R1.2"}, 3);
    open();
    // The name is cleared only after opening, since the builder has set it to VCC. The net then
    // falls back on the form used for signal nets.
    job().parameters.power_names = {};
    EXPECT_EQ(export_job(), "");
    EXPECT_THAT(folder.read("tessel2.dsn"), HasSubstr("(net SIG_1 "));
}

TEST_F(SpecctraExport, TheScriptFollowsThePassCounts)
{
    open();
    const std::string base = folder.path("tessel2");
    // The same commands end the routing script and make up the whole of the script for saving by
    // hand.
    const std::string saving =
        "write wire " + base + ".wir\nwrite routes " + base + ".rou\nreport status " + base + ".sts\n";
    export_job();
    EXPECT_EQ(folder.read("tessel2.do"),
              "# Script file for file " + base + ".dsn\nbestsave on " + base + ".wir\nstatus_file " + base +
                  ".sts\nfanout 5\nbus diagonal\nroute 50\nclean 2\nroute 50 16\nclean 2\ncenter\n" + saving);
    EXPECT_EQ(folder.read("t2save.do"), "# Script file to save data for file " + base + ".dsn\n" + saving);

    // Without fanout passes the command disappears, but without routing passes a "route 2" still
    // remains. The text searched for has "center" directly after it, so it also proves that no
    // cleaning is written.
    job().cct.cleaning_passes = job().cct.fanout_passes = job().cct.routing_passes = 0;
    job().cct.mitre_tracks = true;
    export_job();
    EXPECT_THAT(
        folder.read("tessel2.do"),
        AllOf(HasSubstr("\nroute 2\ncenter\nmiter (slant 50)(bend 50 25)\n"), Not(HasSubstr("fanout"))));
}

TEST_F(SpecctraExport, NamesFromADesignFileCannotLeaveTheFolderOrAddCommands)
{
    // Each pair breaks one rule: a path in either style of slash, a line break that would put
    // "quit" on a line of its own, an empty name, and one name for both scripts.
    const std::pair<std::string, std::string> names[] = {
        {"work", "../x"}, {"work", "..\\x"}, {"a\nquit", "save"}, {"", "save"}, {"work", "work"}};
    for (const auto& [work, save] : names) {
        open();
        job().cct.work_file_name = work;
        job().cct.manual_save_name = save;
        EXPECT_THAT(export_job(), HasSubstr("filename")) << work << " " << save;
    }
    // The names are thus checked before the first file is created.
    EXPECT_THAT(list_files(folder.path()), testing::IsEmpty());
}

TEST_F(SpecctraExport, OnlyAWholeDefaultsFileChangesTheSettings)
{
    const CctInstallation installation{.work_folder = folder.path()};
    CctSettings saved = cct_factory_defaults();
    // A value unlike the factory one, so that the comparison after loading shows that the file was
    // really read.
    saved.via_grid = 35;
    ASSERT_TRUE(cct_save_defaults(saved, installation));
    CctSettings loaded;
    ASSERT_TRUE(cct_load_defaults(loaded, installation));
    EXPECT_EQ(loaded, saved);

    const std::string bytes = folder.read("cctdef.t2");
    EXPECT_EQ(bytes.size(), 124u);
    // One byte short of the full 124 is enough for the file to be refused, and the settings passed
    // in keep their values.
    folder.write("cctdef.t2", bytes.substr(0, 123));
    EXPECT_FALSE(cct_load_defaults(loaded, installation));
    EXPECT_EQ(loaded, saved);
}

} // namespace
} // namespace tessel
