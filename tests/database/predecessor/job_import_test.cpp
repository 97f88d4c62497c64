/*
 * Imports a small job of the predecessor, written in both of its file generations, and compares
 * the open job with the expected records. Each PredecessorJob test runs once per generation, and
 * older() selects the expected value where the two differ. The PredecessorFiles tests do without
 * the import and hand bytes straight to single readers or to the library loader.
 */
#include "database/predecessor/job_import.h"

#include "database/files/design_file.h"
#include "database/files/master_files.h"
#include "database/job.h"
#include "database/predecessor/older_arc.h"
#include "support/predecessor_job.h"
#include "support/raw_bytes.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using namespace predecessor;
using namespace testing;

// Gives each test a job that is already imported. The import fills the global job, so the tests
// look at job() and use the fixture just for the files and the generation.
class PredecessorJob : public TestWithParam<Generation> {
protected:
    // The import returns the names of the files it could not read, so an empty list means that
    // none was refused.
    PredecessorJob() { EXPECT_THAT(import(), IsEmpty()); }

    std::vector<std::string> import() { return job_import_dos(folder.path(), 7, "DEMO"); }
    bool older() const { return GetParam() == Generation::older; }

    // The order of these two members matters: the folder has to exist before write_predecessor_job
    // fills it, and both are built before the constructor body starts the import.
    ScratchFolder folder;
    std::string index = write_predecessor_job(folder, GetParam());
};

INSTANTIATE_TEST_SUITE_P(Both, PredecessorJob, Values(Generation::older, Generation::newer),
                         [](const auto& generation) {
                             // Ends the test names in a word, where they would otherwise show the
                             // index 0 or 1.
                             return generation.param == Generation::older ? "older" : "newer";
                         });

TEST_P(PredecessorJob, IsListedByItsIndexAndOpensAsChanged)
{
    EXPECT_THAT(*read_predecessor_index(index), ElementsAre(PredecessorJobEntry{7, "DEMO", "1/4/88"}));
    EXPECT_EQ(job().kind, older() ? JobKind::older_predecessor : JobKind::newer_predecessor);
    EXPECT_EQ(job_title(), "Tessel 2 - J07 : DEMO");
    // No design file holds the job yet, so it counts as modified from the start.
    EXPECT_TRUE(job_is_modified());
}

TEST_P(PredecessorJob, Parameters)
{
    const JobParameters& parameters = job_parameters();
    EXPECT_EQ(parameters.prefixes[0], (PartPrefix{"IC", "Integrated circuit"}));
    EXPECT_EQ(parameters.prefixes[1], (PartPrefix{"R", "Resistor"}));
    EXPECT_EQ(parameters.size_usage, (SizeUsage{0x3B, 0x08}));
    EXPECT_THAT(parameters.sizes, Each(Sizes{32, 60, 60, 12, 80, 50, 80, 50}));
    EXPECT_THAT(parameters.heat_reliefs, Each(HeatRelief{12, 15, 16, 200, 10, 99}));
    EXPECT_EQ(parameters.artwork_view, (SavedView{{500, 600}, 3}));
    EXPECT_EQ(parameters.user_grid, (UserGrid{5, 40000, 250}));
    EXPECT_EQ(parameters.power_names[0], "GND");
    EXPECT_EQ(parameters.power_size_index, 11);
    EXPECT_THAT(std::span{parameters.planes}.first(5), ElementsAre(0, 1, 1, 248, 2));
    EXPECT_EQ(parameters.layer_colours[0], (LayerColour{3, older()}));
    EXPECT_EQ(parameters.layer_colours[1], (LayerColour{3, true}));
    EXPECT_EQ(parameters.router_track_colour, 5);
    EXPECT_TRUE(parameters.drill_metric);
    EXPECT_EQ(parameters.drill_format, DrillFormat::sieb_meyer);
    EXPECT_EQ(parameters.display, (SavedDisplayFlags{.lines_at_width = !older(), .drill_holes = !older()}));
    EXPECT_EQ(parameters.placement_colours[8], older() ? 0 : 35);
    // The import leaves these at their defaults in both generations.
    EXPECT_EQ(parameters.autorouter, AutorouterSettings{});
}

TEST_P(PredecessorJob, ListsAndOutlines)
{
    EXPECT_THAT(
        job().parts,
        ElementsAre(
            PartRecord{
                {2, 1}, "RES 10K", "AXIAL", older() ? "" : "STOCK-001", {2000, 2000}, 0, !older(), true},
            PartRecord{{2, 200}, "RES 10K", "AXIAL", "", {0, 2000}, 5, !older(), false}));
    EXPECT_EQ(job().parts[0].gate_group, older() ? 0 : 9);
    // The second value is the net's code. The older job numbers its nets 1 and 2 in list order;
    // the newer one has 17 and 18, the same codes that the Board test finds on the track and the
    // pads.
    EXPECT_THAT(job().nets, ElementsAre(NetRecord{1, older() ? 1 : 17, {{{2, 1}, 2}, {{2, 200}, 1}}},
                                        NetRecord{248, older() ? 2 : 18, {{{2, 1}, 1}}}));
    EXPECT_THAT(job().names, ElementsAre("CLK"));
    EXPECT_THAT(job().outlines,
                ElementsAre(OutlineRecord{"AXIAL",
                                          {{0, {ItemKind::round_pad, 3}, {0, 0}},
                                           {1, {ItemKind::round_finger_vertical, 3}, {400, -10}}},
                                          {marked_new(make_track(1, {{0, 50}, {400, 50}}))}},
                            OutlineRecord{"BARE"}));
}

TEST_P(PredecessorJob, Board)
{
    // Pads of the same kind and size share one item, with a point for each pad.
    Item pads = marked_new(make_pad(ItemKind::round_pad, 3, {2000, 2000}));
    pads.append_point({2400, 2000});
    Item track = marked_new(make_track(4, {{2400, 2000}, {3000, 2000}}));
    const std::vector<Point> edge{{1000, 1000}, {4000, 1000}, {4000, 3000}, {1000, 3000}, {1000, 1000}};
    if (older()) {
        EXPECT_THAT(job().profile, ElementsAre(make_track(0, edge), make_track(2, edge)));
    } else {
        // Replaces the whole header, so every field that is not listed here goes back to its
        // default.
        pads.header() = {.kind = ItemKind::round_pad, .size_index = 3, .net_code = 18, .fixed = true};
        track.header() = {.size_index = 4, .net_code = 17, .not_routed = true};
        EXPECT_THAT(job().profile, ElementsAre(marked_new(make_track(0, edge))));
        EXPECT_THAT(job().layers[2],
                    ElementsAre(marked_new(make_text(2, {1500, 1500}, 100, 1, "TOP")),
                                marked_new(make_circle(1, {1500, 2500}, 100)),
                                marked_new(make_fill(4, {{{1100, 1100}, {1200, 1100}}})[0])));
    }
    EXPECT_THAT(job().layers[0], ElementsAre(pads));
    EXPECT_THAT(job().layers[1],
                ElementsAre(track, marked_new(make_arc_track(4, {{3000, 2000}, {3400, 2000}}, {-100}))));
}

TEST_P(PredecessorJob, Devices)
{
    ASSERT_THAT(job().devices, SizeIs(1));
    const DeviceRecord& device = job().devices[0];
    // Joined so that one comparison covers four fields and a failure shows them side by side.
    EXPECT_EQ(device.name + ' ' + device.prefix + ' ' + device.outline + ' ' + device.default_value,
              "RES R AXIAL 10K");
    EXPECT_EQ(device.spare_text, older() ? "" : "SPARE");
    EXPECT_EQ(device.ident_placements[3], (TextPlacement{{13, 23}, 80}));
    EXPECT_EQ(device.value_placements[0], (TextPlacement{{-90, -90}, 70}));
    ASSERT_THAT(device.terminals, SizeIs(2));
    // No number from 1 to 16 occurs twice in the placements, so a swapped entry or coordinate
    // cannot go unnoticed.
    EXPECT_EQ(device.terminals[0], (DeviceTerminal{{-200, 0},
                                                   {{{1, 5}, {2, 6}, {3, 7}, {4, 8}}},
                                                   {{{9, 13}, {10, 14}, {11, 15}, {12, 16}}},
                                                   "ONE",
                                                   2}));
    EXPECT_THAT(device.pin_table, ElementsAre(1, 2));
    EXPECT_THAT(device.power_pins, ElementsAre(DevicePowerPin{"GND", 3}));

    const Item line = make_track(0, {{-200, 0}, {200, 0}});
    TextPlacements placements;
    placements.fill({{5, 6}, 50, 1, true});
    // The older arc is a quarter circle of radius 100, whose chord lies 70.7 from the centre: 100
    // - 70.7 gives the bulge of 29.
    if (older())
        EXPECT_THAT(device.graphics, ElementsAre(line, make_arc_track(0, {{0, 100}, {100, 0}}, {29})));
    else
        EXPECT_THAT(device.graphics,
                    ElementsAre(marked_new(line), marked_new(make_part_label(0, placements, "+"))));
}

TEST_P(PredecessorJob, CircuitKeepsOnlyTheNamesThatSitOnAVertex)
{
    Circuit expected{.header = new_circuit_header(),
                     .devices = {{"RES"}},
                     .tray = {{"RES", tray_source_job_library}},
                     .symbols = {{{3000, 3000}, 0, 0, 1, "10K", 0, 1, {1, 2}},
                                 {{4000, 3000}, 0, 7, 1, "10K", 0, 200, {1, 2}}},
                     .junctions = {{{3200, 3000}, 1}},
                     .signal_names = {{"CLK", 1, {30, 40}, 1, 2}}};
    expected.header.view = {true, 3, 1, {500, 600}};
    expected.page_wires(1) = {make_track(1, {{2000, 4000}, {5000, 4000}}),
                              make_track(0, {{3200, 3000}, {3200, 2800}, {4000, 2800}})};
    expected.page_graphics(1) = {marked_new(make_text(0, {2000, 5000}, 120, 0, "DEMO"))};
    // The circuit is compared as a whole, so a second signal name that came through the import
    // would make the test fail.
    EXPECT_EQ(job().circuit, expected);
}

TEST_P(PredecessorJob, ABadFileIsNamedAndAnAbsentOneIsNot)
{
    // Three kinds of fault: a file cut short, a file with 30000 written over two bytes of its
    // first directory entry, and a file that is gone. The entries differ in length between the
    // generations, hence the two offsets.
    folder.write("J07.NCR", folder.read("J07.NCR").substr(0, 150));
    folder.write("J07.OLB", folder.read("J07.OLB").replace(2 + (older() ? 11 : 14), 2, raw::i16({30000})));
    ASSERT_TRUE(remove_file(folder.path("J07.NDL")));

    // The names come in the order of the import, not of the damage above, and the removed J07.NDL
    // is not among them. A refused file leaves its part of the job empty, while the rest is still
    // taken, as the parts show.
    EXPECT_THAT(import(), ElementsAre("J07.OLB", "J07.NCR"));
    EXPECT_FALSE(job().circuit);
    EXPECT_THAT(job().outlines, IsEmpty());
    EXPECT_THAT(job().parts, SizeIs(2));
}

TEST_P(PredecessorJob, WhateverADamagedFileYieldsCanBeSavedAndReopened)
{
    // Puts one reading into an otherwise empty design and sends it through encoder and decoder. A
    // reader that refuses its input leaves the design empty, which passes as well: the point is
    // that whatever a reader does accept can be written and opened again.
    const auto check = [](const auto& result, auto member) {
        Design design;
        if (result)
            design.*member = *result;
        const DesignReading reopened = decode_design(encode_design(design));
        EXPECT_TRUE(reopened.status) << reopened.status.reason();
    };
    auto files = predecessor_job_files(GetParam());
    // Tries two faults at every byte: the file ends just before it, or the byte turns into 0xFF. A
    // file of n bytes is thus read 2 * n times. The second call changes a copy, so that each round
    // starts from the undamaged bytes.
    const auto damage = [&](const char* extension, auto read, auto member) {
        const std::string& bytes = files[extension];
        for (size_t at = 0; at < bytes.size(); ++at) {
            check(read(bytes.substr(0, at), GetParam()), member);
            check(read(std::string{bytes}.replace(at, 1, "\xFF"), GetParam()), member);
        }
    };
    // Each call pairs a reader with the Design member that takes its result.
    damage("olb", lib_ol_read_dos, &Design::outlines);
    damage("ndl", lib_dev_read_dos, &Design::devices);
    damage("ncr", job_read_dos_ncr, &Design::circuit);
    damage("art", job_read_dos_art, &Design::layers);
}

TEST_P(PredecessorJob, ItsLibrariesServeAsMasterFiles)
{
    // These libraries can be told apart by their contents, so any question is a failure. The
    // return value is there because the signature asks for one.
    const AskUser never = [](const UserQuestion& question) {
        ADD_FAILURE() << question.text;
        return false;
    };
    EXPECT_EQ(*lib_ol_load(folder.path("J07.OLB"), never), job().outlines);
    EXPECT_EQ(*lib_dev_load(folder.path("J07.NDL"), never), job().devices);
    EXPECT_EQ(*par_load(folder.path("J07.SPC")), job_parameters());
}

TEST(PredecessorFiles, AnAmbiguousDirectoryIsPutToTheUser)
{
    const ScratchFolder folder;
    // 19 * 26 = 494 zero bytes divide evenly both ways, into 19 entries of 26 bytes for the newer
    // layout or 26 entries of 19 bytes for the older. The contents cannot settle it, so the answer
    // does.
    const std::string path = folder.write("old.olb", raw::section(raw::zeros(19 * 26)) + raw::section("") +
                                                         raw::section(raw::zeros(1)));
    for (const bool newer : {true, false}) {
        const auto library = lib_ol_load(path, [&](const UserQuestion& question) {
            EXPECT_THAT(question.text, HasSubstr("'Yes' if this is a DOS Tessel 2 outline library"));
            return newer;
        });
        EXPECT_THAT(*library, SizeIs(newer ? 19 : 26));
    }
}

TEST(PredecessorFiles, ParametersAndListsMayEndEarly)
{
    auto files = predecessor_job_files(Generation::newer);
    // The cut after 500 bytes leaves the prefix 'R' but not its description, which then reads as
    // empty instead of failing the load.
    const auto parameters = read_parameters(files["spc"].substr(0, 500));
    ASSERT_TRUE(parameters);
    EXPECT_EQ(parameters->prefixes[1], (PartPrefix{"R", ""}));

    // Two leading bytes and two part records of 46 bytes make 94. A file that ends there is
    // complete enough; with five bytes more, the data that follows breaks off in the middle and
    // the reader refuses it.
    const size_t parts_end = 2 + 2 * 46;
    EXPECT_THAT(job_read_dos_pwl(files["pwl"].substr(0, parts_end), Generation::newer)->parts, SizeIs(2));
    EXPECT_FALSE(job_read_dos_pwl(files["pwl"].substr(0, parts_end + 5), Generation::newer));
}

TEST(PredecessorFiles, OlderArcsRunClockwiseFromTheirStart)
{
    // Every arc has its centre at the origin, and its start fixes the radius at 100. An end off
    // the circle is moved onto it, as {50, 0} is to {100, 0}. The bulge is the rise in percent of
    // the radius: clockwise from {100, 0} to {0, 100} is three quarters of a turn, 100 + 70.7 =
    // 170.
    const struct {
        Point start, end, moved_end;
        int bulge;
    } cases[] = {
        {{0, 100}, {50, 0}, {100, 0}, 29},      {{100, 0}, {0, 100}, {0, 100}, 170},
        {{100, 0}, {0, -100}, {0, -100}, 29},   {{0, 100}, {0, -100}, {0, -100}, 100},
        {{-60, -80}, {-60, 80}, {-60, 80}, 40}, {{60, -80}, {60, 80}, {60, 80}, 160},
    };
    for (const auto& arc : cases)
        EXPECT_EQ(as_arc_track({{}, arc.start, arc.end}, 0),
                  make_arc_track(0, {arc.start, arc.moved_end}, {arc.bulge}))
            << arc.bulge;
    // There is no arc when start and end coincide, nor when the end lies on the centre and so
    // gives no direction.
    EXPECT_FALSE(as_arc_track({{}, {100, 0}, {100, 0}}, 0));
    EXPECT_FALSE(as_arc_track({{}, {100, 0}, {}}, 0));
}

} // namespace
} // namespace tessel
