/*
 * Builds small boards and compares the whole Gerber text, or the part that matters. gerber() first
 * assigns apertures to the design and then plots with them, or returns the reason if no assignment
 * is possible. The same string comparison thus serves for plots and for refusals.
 */
#include "outputs/photoplot/gerber_writer.h"

#include "support/board_builder.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

constexpr int silk_layer = 7;

/// Every layer, with the board's own coordinates. D10 is the signal track, D11 a pad, D12 a via.
Photoplot plain_plot(GerberFormat format = GerberFormat::compressed_1)
{
    // Aperture entries are a size and its D-code. The offset is cleared so that, without a
    // profile, coordinates come out as they were put in.
    Photoplot plot{.settings = {.target_offset = {},
                                .round_apertures = {{{12, 10}, {60, 11}, {40, 12}, {24, 13}}},
                                .square_apertures = {{{60, 20}, {24, 21}}},
                                .gerber_format = format}};
    plot.settings.layer_plot.fill(true);
    return plot;
}

std::string gerber(const BoardBuilder& board, const Photoplot& plot = plain_plot())
{
    // Assignment and plotting must see the same design, so it is built once.
    const Design design = board.design();
    const auto apertures = photo_assign_dcodes(design, plot);
    return apertures ? photo_plot_board(design, plot, *apertures) : apertures.reason();
}

TEST(GerberWriter, TracksComeBeforePadsInEachOfTheThreeForms)
{
    Item pads = make_pad(ItemKind::round_pad, 1, {100, 200});
    // Both doubled points matter: a pad given twice is flashed twice, while a doubled track point
    // adds no draw. The second track begins where the first ends and needs no move.
    pads.points = {{100, 200}, {100, 200}, {300, 200}};
    BoardBuilder board;
    board.item(0, pads).track(1, {{10, 20}, {10, 50}, {10, 50}, {40, 50}}).track(2, {{40, 50}, {60, 70}});

    EXPECT_EQ(gerber(board, plain_plot(GerberFormat::uncompressed)),
              "G01X00000Y00000D02*G54D10*G01X10Y20D02*G01X10Y50D01*G01X40Y50D01*G01X60Y70D01*"
              "G54D11*G01X100Y200D02*D03*G01X100Y200D02*D03*G01X300Y200D02*D03*M02*");
    EXPECT_EQ(gerber(board, plain_plot(GerberFormat::compressed_1)),
              "G01X0Y0D02*D10*X10Y20D02*Y50D01*X40*X60Y70*D11*X100Y200D03*D03*X300D03*M02*");
    // In this form the D03 is not repeated, so the second flash at the same place is an empty
    // block.
    EXPECT_THAT(gerber(board, plain_plot(GerberFormat::compressed_2)),
                EndsWith("D11*X100Y200D03**X300*M02*"));
    EXPECT_EQ(gerber(BoardBuilder{}), "G01X0Y0D02*M02*");
}

TEST(GerberWriter, TheFrameLandsOnTheShiftMirroredOrNot)
{
    BoardBuilder board;
    board.profile({1000, 1000}, {3000, 2000}).via({1000, 1500});
    Photoplot plot = plain_plot();
    plot.settings.target_offset = {100, 200};
    plot.settings.plot_shift = {1, 2};
    plot.settings.plot_targets = true;
    // The via is 0,500 from the frame's corner; the offset of 100,200 and the shift of 1,2 make
    // that 101,702.
    EXPECT_EQ(gerber(board, plot), "G01X0Y0D02*D37*X1Y1402D03*X2201D03*Y2D03*D12*X101Y702D03*M02*");

    plot.settings.mirrored = true;
    plot.output_metric = true;
    // Mirrored in a frame 2000 wide, the via's x is 2000 + 100 + 1 = 2101 thou. In hundredths of a
    // millimetre that is 5336.5, cut to 5336.
    EXPECT_EQ(gerber(board, plot), "G01X0Y0D02*D37*X5590Y3561D03*X2D03*Y5D03*D12*X5336Y1783D03*M02*");
}

TEST(GerberWriter, FingersAndHeatReliefsAreStroked)
{
    BoardBuilder board;
    board.parameters().sizes[3].round_finger_length = 25;
    board.parameters().heat_reliefs.fill({.track_width = 12, .clearance = 10, .channel_width = 15});
    board.item(1, make_pad(ItemKind::square_finger_vertical, 1, {500, 500}))
        .item(1, make_pad(ItemKind::round_finger_horizontal, 3, {700, 500}))
        .item(3, make_pad(ItemKind::heat_relief, 1, {100, 100}));
    // The finger is 80 long and its aperture 24 wide, so the stroke ends 40 - 12 = 28 on either
    // side of 500.
    EXPECT_EQ(gerber(board),
              "G01X0Y0D02*D21*X500Y472D02*Y528D01*"
              "D13*X700Y500D03*" // As long as it is wide.
              "D10*X132Y111D02*Y89D01*X68Y111D02*Y89D01*X111Y132D02*X89D01*X111Y68D02*X89D01*M02*");
}

TEST(GerberWriter, ArcsAndCirclesAreChordsOfSixDegrees)
{
    const std::string arc =
        gerber(BoardBuilder{}.item(1, make_arc_track(4, {{0, 1000}, {2000, 1000}}, {1000})));
    // The first chord ends 6 degrees along a radius of 1000: 5 to the right and 104 up, with
    // fractions cut off.
    EXPECT_THAT(arc, HasSubstr("X0Y1000D02*X5Y1104D01*")); // Upwards, so clockwise.
    EXPECT_THAT(arc, EndsWith("Y1000*M02*"));

    const std::string circle = gerber(BoardBuilder{}.item(1, make_circle(4, {2000, 2000}, 1000)));
    EXPECT_THAT(circle, HasSubstr("X3000Y2000D02*X2994Y1895D01*"));
    // 60 chords make the full turn. The other four blocks are the opening move, the aperture, the
    // move to the start and the end.
    EXPECT_NEAR(std::ranges::count(circle, '*'), 4 + 60, 1);
}

TEST(GerberWriter, ASolderMaskHasSwollenPadsAndSilkButNoCopperLines)
{
    BoardBuilder board;
    board.parameters().planes[silk_layer] = plane_silk_screen;
    board.via({10, 10})
        .item(0, make_pad(ItemKind::round_pad, 1, {20, 20}))
        .track(1, {{30, 30}, {40, 40}})
        .item(4, make_pad(ItemKind::round_pad, 1, {50, 50}))
        .track(silk_layer, {{60, 60}, {70, 70}});
    Photoplot plot = plain_plot();
    plot.plot_type = PhotoplotType::solder_mask;
    plot.settings.pad_swell = 4;
    // The pad of 60 needs 64 with its swell, and 66 is the smallest that holds it. Two entries
    // have that size, and the later one, D13, is used.
    plot.settings.round_apertures = {{{13, 10}, {60, 11}, {66, 12}, {66, 13}, {70, 14}, {54, 15}}};
    EXPECT_EQ(gerber(board, plot), "G01X0Y0D02*D10*X60Y60D02*X70Y70D01*D13*X20Y20D03*M02*");

    plot.settings.plot_vias = true;
    EXPECT_THAT(gerber(board, plot), HasSubstr("D15*X10Y10D03*"));

    // Now the pad needs 80 and no aperture is that large, so the result is a table of what is
    // lacking.
    plot.settings.pad_swell = 20;
    EXPECT_THAT(gerber(board, plot), HasSubstr("\n1\t  0.060\t   ...\t"));
    EXPECT_THAT(gerber(board, plot), EndsWith("aperture must include swell of   0.020\n"));
}

TEST(GerberWriter, OnlyAntipadsMayTakeALargerAperture)
{
    BoardBuilder board;
    board.parameters().heat_reliefs.fill({.antipad_clearance = 12});
    board.item(3, make_pad(ItemKind::antipad, 1, {10, 10}));
    // D11 is larger than this antipad, and that is accepted.
    EXPECT_THAT(gerber(board), HasSubstr("D11*X10Y10D03*"));

    board.item(1, make_text(2, {0, 0}, 100, 0, "A"));
    // The text's line of 8 is refused although apertures from 12 upwards exist, since a larger one
    // would thicken it.
    EXPECT_THAT(gerber(board), HasSubstr("\n2\t   ...\t   ...\t  0.008\t   ...\t"));
    // The end code is absent, so what came back is the message alone and not a partial plot.
    EXPECT_THAT(gerber(board), Not(HasSubstr("M02")));
}

} // namespace
} // namespace tessel
