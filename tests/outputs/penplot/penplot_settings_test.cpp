/*
 * Checks the text form of the pen plot settings in both directions. The first test writes a full
 * set, reads it back and looks at some of the lines; the second reads a text of mostly bad entries
 * and expects the defaults apart from a few good ones.
 */
#include "outputs/penplot/penplot_settings.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::HasSubstr;

TEST(PenPlotSettings, ComeBackFromTheirFile)
{
    // Neighbouring fields mostly have different values, so that two of them swapped in the file
    // would show.
    PenPlotSettings settings{.plotter_type = PlotterType::dot_matrix,
                             .hpgl_p1 = {-5, 6},
                             .hpgl_p2 = {7, 8},
                             .scale_factor_x = 10010,
                             .scale_factor_y = 9999,
                             .profile = {true, 2},
                             .keepouts = {true, 3},
                             .drill_symbols = {true, 4},
                             .drill_table = {false, 5},
                             .pad_type = PenPadType::hollow,
                             .pad_shape = PenPadShape::round,
                             .track_type = PenTrackType::no_width,
                             .track_shape = PenTrackShape::rounded,
                             .art_shift = {1001, -290},
                             .art_scale = 23,
                             .art_mirror = true,
                             .symbols = {true, 6},
                             .connections = {false, 7},
                             .symbol_text = {true, 8},
                             .non_electrical = {true, 2},
                             .sheet_outline = {true, 3},
                             .circuit_page = 4,
                             .circuit_shift = {3, 4},
                             .circuit_scale = 7};
    settings.pens[7] = {14, 20, 4};
    settings.layers[15] = {true, 8};

    const std::string text = pen_write_settings(settings);
    EXPECT_EQ(pen_read_settings(text), settings);
    // Pens are numbered from 1 in the file and layers from 0, so pens[7] appears as PEN: 8.
    EXPECT_THAT(text, HasSubstr("PEN: 8 WIDTH: 14 SPEED: 20 FORCE: 4\r\n*\r\nLAYER: 0 PLOT: NO PEN: 1\r\n"));
    EXPECT_THAT(text, HasSubstr("CIRCUITPAGE: 4\r\n*\r\nDRILLSHEET: SYMBOLS PLOT: YES PEN 4\r\n"));
    // Scales are held in tenths and written as a factor: 7 becomes 0.700000.
    EXPECT_TRUE(
        text.ends_with("CIRPLOTSCALE: 0.700000\r\n*\r\nPLOTTERTYPE: DOTMATRIX\r\nHPGLSCALE: -5 6 7 8\r\n"));
}

TEST(PenPlotSettings, WhatIsUnknownOrOutOfRangeChangesNothing)
{
    // Pen 9 and layers 16 and -1 are out of range, and the last PEN entry breaks off.
    const auto read = pen_read_settings(
        "PEN: 9 WIDTH: 1 SPEED: 1 FORCE: 1 LAYER: 16 PLOT: YES PEN: 2 LAYER: -1 PLOT: YES PEN: 2\n"
        "LAYER: 3 PLOT: yes PEN: 1 DRILLSHEET: KEEPOUT PLOT: YES PEN 2 PADTYPE: SOLID PRINTERMODE: 1\n"
        "DRILLSHEET: HOLEDATA PLOT: YES PEN 3 ARTMIRROR: yes PLOTSCALE: 1.25 PEN: 3");
    // A small yes switches mirroring on but not the plotting of a layer. The scale of 1.25 is cut
    // to 12 tenths, not rounded up.
    EXPECT_EQ(read, (PenPlotSettings{.drill_table = {true, 3}, .art_scale = 12, .art_mirror = true}));
}

} // namespace
} // namespace tessel
