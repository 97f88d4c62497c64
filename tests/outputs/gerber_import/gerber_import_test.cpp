/*
 * Drives the Gerber importer with short texts and checks the open job it leaves behind. The
 * fixture opens a board and sets up the apertures; import() writes a text to a scratch file, makes
 * it the file of the top layer and runs the importer. Tracks are then read from the top layer and
 * pads from the drilled layer of that same job. Imports add to the job, so a test that needs an
 * empty board opens a new one first.
 */
#include "outputs/gerber_import/gerber_import.h"

#include "database/job.h"
#include "outputs/photoplot/gerber_writer.h"
#include "platform/installation.h"
#include "support/board_builder.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using Kind = GerberImportOutcome::Kind;

// Imported items come back marked new, so the expected ones must carry the same mark or no
// comparison would match.
Item track(int size_index, std::vector<Point> points)
{
    return marked_new(make_track(size_index, std::move(points)));
}

Item pad(ItemKind kind, int size_index, Point at)
{
    return marked_new(make_pad(kind, size_index, at));
}

/// The job has tracks of 8 thou at size index 0, and tracks of 12 and pads of 60 at 1.
class GerberImport : public testing::Test {
protected:
    GerberImport()
    {
        // The importer works on the open job, so each test needs a board opened before its first
        // import.
        BoardBuilder{}.open();
        // The first entry belongs to D10, the second to D11 and so on up to D15. Thus D10 draws at
        // size index 1, D11 at index 0, and D13 and D14 are the same finger lying and standing.
        settings.apertures = {{{GerberShape::round, 12, 12},
                               {GerberShape::round, 8, 8},
                               {GerberShape::square, 60, 60},
                               {GerberShape::round_ended, 90, 30},
                               {GerberShape::round_ended, 30, 90},
                               {GerberShape::round, 60, 0}}};
    }

    GerberImportOutcome import(const std::string& text)
    {
        // Set anew on each import, so a test may change the other settings between calls. The
        // second member is the layer that receives the flashes.
        settings.layers[top_layer] = {{true, folder.write("top.gbr", text)}, drilled_layer};
        Progress progress;
        return gi_import(settings, progress);
    }

    // Looks the layer up in the open job on each call, so it stays right after a test opens
    // another board.
    const ItemList& tracks() const { return job().layers[top_layer]; }
    const ItemList& pads() const { return job().layers[drilled_layer]; }

    ScratchFolder folder;
    GerberImportSettings settings;
};

// A round trip through the plotter and the importer, in all three formats, using the parameter
// files that ship with the program.
TEST_F(GerberImport, OurOwnPlotsReadBackWithTheShippedDcodes)
{
    const auto shipped = [](const char* name) { return *read_file(join_path(*shipped_folder(), name)); };
    const ItemList some_tracks{track(1, {{1100, 1100}, {1500, 1100}, {1500, 1700}}),
                               track(0, {{1200, 1300}, {1250, 1400}})};
    const ItemList some_pads{pad(ItemKind::round_pad, 1, {1100, 1100}),
                             pad(ItemKind::round_pad, 1, {1300, 1100}),
                             pad(ItemKind::square_pad, 1, {1500, 1700})};
    Design design = BoardBuilder{}.profile({1000, 1000}, {2000, 2000}).design();
    design.layers = {some_pads, some_tracks};
    Photoplot plot{photo_read_settings(shipped("Data/dcodes.txt"))};
    plot.settings.layer_plot.fill(true);
    plot.settings.target_offset = {300, 200};
    plot.settings.plot_shift = {50, 0};
    settings = gi_read_settings(shipped("Data/gerber.txt"));
    // Undoes the plot's placement. The profile corner at 1000,1000 is plotted at 300 + 50, 200 +
    // 0, which is 350,200; adding 650,800 brings it back to 1000,1000.
    settings.shift = {650, 800};

    for (const auto format :
         {GerberFormat::uncompressed, GerberFormat::compressed_1, GerberFormat::compressed_2}) {
        plot.settings.gerber_format = format;
        const auto apertures = photo_assign_dcodes(design, plot);
        ASSERT_TRUE(apertures) << apertures.reason();
        // Clears away the items of the previous format, which would otherwise be counted again.
        BoardBuilder{}.open();
        EXPECT_EQ(import(photo_plot_board(design, plot, *apertures)).text, "");
        // Order is left open, since the plot need not keep the order of the design.
        EXPECT_THAT(tracks(), testing::UnorderedElementsAreArray(some_tracks));
        EXPECT_THAT(pads(), testing::UnorderedElementsAreArray(some_pads));
    }
}

// X3 has no D-code and goes on drawing, now with D11, from where D10 stopped at 2,1. The flash at
// 4,1 also moves the pen, so the last track starts there.
TEST_F(GerberImport, ATrackEndsAtAnApertureChangeAFlashAndItsLastPossiblePoint)
{
    import("D10*X1Y1D02*X2D01*D11*X3*D12*X4D03*D11*X5D01*M30*G99*");
    EXPECT_THAT(tracks(), ElementsAre(track(1, {{1, 1}, {2, 1}}), track(0, {{2, 1}, {3, 1}}),
                                      track(0, {{4, 1}, {5, 1}})));

    std::string long_run = "D10*X0Y0D02*X1D01*";
    // Together with the start at 0 this gives 512 points, one more than a track takes here.
    for (int x = 2; x <= 511; ++x)
        long_run += "X" + std::to_string(x) + "*";
    import(long_run);
    // Three tracks are left from the first import and two are new: one from 0 to 510, and one that
    // repeats 510 as its start so that the line has no gap.
    ASSERT_EQ(tracks().size(), 5u);
    EXPECT_EQ(tracks().back(), track(1, {{510, 0}, {511, 0}}));
}

TEST_F(GerberImport, ADrawLaysNothingUntilAMoveOrAFlashHasPlacedThePen)
{
    // In the first case even the second draw lays nothing, because a draw does not itself place
    // the pen. In the second, a flash without coordinates does not place it either.
    const std::pair<const char*, ItemList> cases[] = {
        {"D10*X1000Y1000D01*X2000D01*", {}},
        {"D10*D03*X2D01*", {}},
        {"D10*X5D01*X1Y1D02*X2D01*", {track(1, {{1, 1}, {2, 1}})}},
        {"D10*X1Y1D03*X2D01*", {track(1, {{1, 1}, {2, 1}})}},
        // A flash without coordinates leaves the track going on.
        {"D10*X1Y1D02*X2D01*D03*X3D01*", {track(1, {{1, 1}, {2, 1}, {3, 1}})}},
        {"D10*X1Y1D02*X2D01*X3D02*X4D01*", {track(1, {{1, 1}, {2, 1}}), track(1, {{3, 1}, {4, 1}})}},
    };
    for (const auto& [text, expected] : cases) {
        BoardBuilder{}.open();
        // Draws that are dropped are not reported as problems.
        EXPECT_EQ(import(text).text, "");
        EXPECT_EQ(tracks(), expected) << text;
    }
}

TEST_F(GerberImport, IncrementalFilesStartAtTheOriginAndOmittedAxesStay)
{
    settings.incremental = settings.metric_coordinates = true;
    // With two decimals 254 means 2.54 mm, which is 100 thou. The moves therefore lead to 100,200,
    // then 200,200, then 200,100.
    settings.decimal_places = 2;
    // Must have no effect: the expected points show no trace of the 7.
    settings.shift = {7, 7};
    // The second import has to start from the origin again, not from where the first one ended, so
    // both give the same track.
    for (int time = 0; time < 2; ++time)
        import("G54D10*\r\nX254Y508D02*\r\nX 254 D01*\r\nY-254$");
    const Item expected = track(1, {{100, 200}, {200, 200}, {200, 100}});
    EXPECT_THAT(tracks(), ElementsAre(expected, expected));
}

TEST_F(GerberImport, NewSizesGoIntoColumnsThatTheArtworkDoesNotUse)
{
    // Occupies the finger sizes of column 0, so the new finger has to go to column 1. The recorded
    // usage is emptied below, which leaves the artwork to show what is taken.
    job().layers[bottom_layer] = {make_pad(ItemKind::round_finger_vertical, 0, {})};
    job_parameters().size_usage = {};
    // A draw with an ended aperture takes the column of its finger sizes and leaves the track width.
    import("D13*X1Y1D03*D14*X2D03*X5Y5D02*X9D01*");
    // 90 by 30 and 30 by 90 share one column, as both are a finger of length 90 and width 30; only
    // the kind of the item tells them apart.
    EXPECT_THAT(pads(), ElementsAre(pad(ItemKind::round_finger_horizontal, 1, {1, 1}),
                                    pad(ItemKind::round_finger_vertical, 1, {2, 1})));
    EXPECT_THAT(tracks(), ElementsAre(track(1, {{5, 5}, {9, 5}})));
    EXPECT_EQ(job_parameters().sizes[1].round_finger_length, 90);
    EXPECT_EQ(job_parameters().sizes[1].round_finger_width, 30);
    EXPECT_EQ(job_parameters().sizes[1].track, sample_parameters().sizes[1].track);
    EXPECT_EQ(job_parameters().sizes[0], sample_parameters().sizes[0]);
}

TEST_F(GerberImport, AnyFaultLeavesTheWholeJobAsItWas)
{
    // Uses the track width of every column, so that a draw of a new width finds no room.
    for (int index = 0; index < size_index_count; ++index)
        job().layers[bottom_layer].push_back(make_track(index, {{0, 0}, {1, 1}}));
    const Design before = job();
    const std::pair<const char*, const char*> cases[] = {
        {"G02*", "Unrecognised G-code 2\n"},
        {"M-1*", "Unrecognised M-code -1\n"},
        {"D4*", "Invalid D-code 4\n"},
        {"D256*X1D03*", "Aperture for D-Code 256 not found\n"},
        {"D15*X1D03*X2D01*", "Aperture for D-Code 15 not assigned correctly\n"},
        {"D12*X2D01*", "Out of space in sizes table: Using size 4\n"},
        {"X99999999D02*", "Coordinate 99999999 is out of range\n"},
    };
    for (const auto& [fault, problem] : cases) {
        // Each text begins with a good flash, so there is something to undo when the fault comes.
        const GerberImportOutcome outcome = import(std::string{"D13*X1Y1D03*"} + fault);
        EXPECT_EQ(outcome.kind, Kind::faulty_files);
        EXPECT_THAT(outcome.text, EndsWith("top.gbr **\n" + std::string{problem}));
        EXPECT_TRUE(job() == before) << fault;
    }
    // Here the top layer's file is good and another layer's file cannot be read; the good one must
    // not be imported alone.
    settings.layers[5].file = {true, folder.path("missing")};
    EXPECT_EQ(import("D13*X1Y1D03*").kind, Kind::unreadable_file);
    EXPECT_TRUE(job() == before);
}

TEST_F(GerberImport, TheParameterFileReadsBack)
{
    settings.incremental = settings.metric_shift = true;
    settings.shift = {-5, 9};
    settings.layers[15] = {{true, "my plots/top.gbr"}, 3};
    const std::string text = gi_write_settings(settings);
    // The round aperture was written with a y size of 0 and reads back with its x size, 60, in
    // both directions.
    settings.apertures[5].y_size = 60;
    EXPECT_EQ(gi_read_settings(text), settings);
    // A layer line with 16 as its first or second number is ignored, and so is text under DCODES
    // that is no aperture.
    EXPECT_EQ(gi_read_settings("LAYER: 16 0 1 a\nLAYER: 1 16 1 a\nDCODES:\nnonsense"),
              GerberImportSettings{});
}

} // namespace
} // namespace tessel
