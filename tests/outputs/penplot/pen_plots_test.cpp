/*
 * Plots small designs and compares the plotter commands, mostly as exact DM/PL text. The fixture
 * holds one design and one set of settings, which keep their changes from one plot to the next
 * within a test. strokes_of() puts an item on the drilled layer, plots the artwork and strips the
 * fixed start and end. Where exact text would prove little, the plot is made in HPGL and the hp2xx
 * program reports where the pen went. The last tests cover the drill drawing and the circuit page,
 * which have plot functions of their own.
 */
#include "outputs/penplot/pen_plots.h"

#include "geometry/vector_font.h"
#include "platform/text.h"
#include "schematic/editor/symbols.h"
#include "support/board_builder.h"
#include "support/circuit_fixtures.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <cmath>

namespace tessel {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int wide = 11; // A size index with tracks of 30 thou.
constexpr std::string_view dmpl_start = ";: H A EC1 P1  V5  ";
constexpr std::string_view dmpl_end = "U H @ ";

/// DM/PL, which is the easier to read, with pens of 10 thou: passes are 8 apart.
struct PenPlot : testing::Test {
    PenPlot()
    {
        settings.plotter_type = PlotterType::houston;
        settings.layers[drilled_layer].plot = true;
    }

    // Replaces only the drilled layer. What a test has put on other layers stays and is plotted
    // too if its layer is switched on.
    std::string strokes_of(const Item& item)
    {
        design.layers[drilled_layer] = {item};
        const std::string plot = pen_plot_artwork(design, settings);
        EXPECT_TRUE(plot.starts_with(dmpl_start) && plot.ends_with(dmpl_end)) << plot;
        return plot.substr(dmpl_start.size(), plot.size() - dmpl_start.size() - dmpl_end.size());
    }

    /// The points, in thou, through which an independent reader takes the pen.
    std::vector<Point> hp2xx_points()
    {
        // The plotter type stays HPGL afterwards, so strokes_of() would no longer find its DM/PL
        // start in the same test.
        settings.plotter_type = PlotterType::hpgl;
        const ScratchFolder folder;
        // Needs hp2xx on the search path. It reads the plot from one scratch file and writes its
        // points to another.
        const std::string command = strprintf("hp2xx -q -t -m gpt -f '%s' '%s'", folder.path("out").c_str(),
                                              folder.write("in", pen_plot_artwork(design, settings)).c_str());
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::vector<Point> points;
        const std::string converted = folder.read("out");
        for (const std::string_view line : split_lines(converted)) {
            // A thou is 0.0254 mm, so 2.54 mm becomes 100. Rounding absorbs the limited digits of
            // the converted text.
            const auto thou = [](double millimetres) {
                return static_cast<int>(std::lround(millimetres / 0.0254));
            };
            // Lines that do not begin with two numbers are passed over.
            if (double x = 0, y = 0; std::sscanf(std::string{line}.c_str(), "%lf %lf", &x, &y) == 2)
                points.push_back({thou(x), thou(y)});
        }
        return points;
    }

    Design design = BoardBuilder{}.design();
    // Refers into design, which must therefore be declared before it.
    SizesTable& sizes = design.parameters.sizes;
    PenPlotSettings settings;
};

// The pen's centre runs half a pen inside the edge: 62 / 2 - 5 gives 26. Filled pads go on inwards
// in steps of 8 through 18 and 10 to 2.
TEST_F(PenPlot, PadsStepInwardsAsFarAsTheirTypeAsks)
{
    sizes[1].round_pad = 62;
    sizes[1].drill = 28;
    const Item pad = make_pad(ItemKind::round_pad, 1, {});
    EXPECT_EQ(strokes_of(pad), "0,26 D 10,26 26,10 26,-10 10,-26 -10,-26 -26,-10 -26,10 -10,26 U ");
    settings.pad_shape = PenPadShape::round;
    settings.pad_type = PenPadType::filled;
    EXPECT_EQ(strokes_of(pad), "0,0 CC0,0 26 CC0,0 18 CC0,0 10 CC0,0 2 U ");
    // The hole has a radius of 14. The pass at 18 covers 13 to 23 and so reaches its edge, and no
    // further pass is drawn.
    settings.pad_type = PenPadType::hollow;
    EXPECT_EQ(strokes_of(pad), "0,0 CC0,0 26 CC0,0 18 U ");
    EXPECT_EQ(strokes_of(make_pad(ItemKind::square_pad, 1, {})),
              "-25,-25 D -25,25 25,25 25,-25 -25,-25 -17,-17 -17,17 17,17 17,-17 -17,-17 U ");
    // A pad no wider than the pen leaves no outline to follow, so the pen is just set down and
    // lifted.
    sizes[1].round_pad = 10;
    EXPECT_EQ(strokes_of(pad), "0,0 D U ");

    design.layers[top_layer] = {make_pad(ItemKind::round_pad, 2, {})};
    settings.layers[top_layer].plot = true;
    EXPECT_THAT(strokes_of(pad), HasSubstr("CC0,0 1 U ")) << "Only drilled pads are hollow";
}

TEST_F(PenPlot, FingersLieAlongTheirAxisAndHollowOnesEndEvenWithoutAHole)
{
    // The outline is 35 by 7 from the centre, half a pen inside a finger of 80 by 24.
    EXPECT_EQ(strokes_of(make_pad(ItemKind::square_finger_vertical, 1, {})),
              "-7,-35 D -7,35 7,35 7,-35 -7,-35 U ");
    EXPECT_EQ(strokes_of(make_pad(ItemKind::round_finger_horizontal, 1, {})),
              "-30,7 D 30,7 35,2 35,-2 30,-7 -30,-7 -35,-2 -35,2 -30,7 U ");
    settings.pad_shape = PenPadShape::round;
    // The round ends are half circles of radius 7 about points 28 from the centre, so they still
    // reach 35.
    EXPECT_EQ(strokes_of(make_pad(ItemKind::round_finger_vertical, 1, {})),
              "-7,-28 D -7,28 CA0,28 -180 7,-28 CA0,-28 -180 U ");

    settings.pad_type = PenPadType::hollow;
    // 19 is the half length of 35 after two steps of 8.
    EXPECT_THAT(strokes_of(make_pad(ItemKind::square_finger_horizontal, 1, {})),
                testing::EndsWith("-19,1 -19,-1 19,-1 19,1 -19,1 U "));
    // Without a hole there is no edge at which the passes would stop. The limit on the length of
    // the text catches passes that run on.
    sizes[1].drill = 0;
    for (const auto shape : {PenPadShape::round, PenPadShape::octagonal}) {
        settings.pad_shape = shape;
        for (const auto kind : {ItemKind::round_finger_vertical, ItemKind::square_finger_vertical})
            EXPECT_LT(strokes_of(make_pad(kind, 1, {})).size(), 1000u);
    }
}

TEST_F(PenPlot, HeatReliefsAreFourBars)
{
    design.parameters.heat_reliefs.fill({.track_width = 20, .clearance = 10, .channel_width = 20});
    const Item relief = make_pad(ItemKind::heat_relief, 1, {});
    // Plots afresh on each call, so it sees the settings changed in between. Each point has one
    // comma, which makes commas a count of points.
    const auto count = [&](char what) { return std::ranges::count(strokes_of(relief), what); };
    EXPECT_EQ(count('D'), 4);
    // An outline is closed and so names five points, the first one twice.
    EXPECT_EQ(count(','), 4 * 5);
    settings.pad_type = PenPadType::filled;
    EXPECT_EQ(count(','), 4 * 2 * 5);
    // This pen is wider than the bar of 20, so each bar becomes a single line of two points.
    settings.pens[0].width = 30;
    EXPECT_EQ(count(','), 4 * 2);
}

TEST_F(PenPlot, CornersAreMitredRoundedBevelledOrSplit)
{
    // The sides run at 15 - 5 = 10 from the centre line. The repeated point at 100,0 must not
    // count as a corner of its own.
    const Item corner = make_track(wide, {{0, 0}, {100, 0}, {100, 0}, {100, 100}});
    EXPECT_EQ(strokes_of(corner), "0,0 D 0,-10 110,-10 110,100 90,100 90,10 0,10 0,0 U ");
    // This corner turns by 150 degrees, and a mitre would stick out far beyond it. The outside is
    // cut off from 1000,-10 to 1005,9 instead, while the inner sides still meet at 963,10.
    EXPECT_EQ(strokes_of(make_track(wide, {{0, 0}, {1000, 0}, {134, 500}})),
              "0,0 D 0,-10 1000,-10 1005,9 139,509 129,491 963,10 0,10 0,0 U ");
    // The second leg is only 12 long, and each leg gets an outline of its own.
    EXPECT_EQ(strokes_of(make_track(wide, {{0, 0}, {100, 0}, {100, 12}})),
              "0,0 D 0,-10 100,-10 100,10 0,10 0,0 U 100,0 D 110,0 110,12 90,12 90,0 100,0 U ");
    settings.track_shape = PenTrackShape::rounded;
    EXPECT_EQ(strokes_of(corner), "0,0 D 0,-10 100,-10 CA100,0 90 110,0 110,100 90,100 90,10 0,10 0,0 U ");
    settings.track_type = PenTrackType::no_width;
    EXPECT_EQ(strokes_of(corner), "0,0 D 100,0 100,100 U ");
}

// A track of 30 has passes at 10 and 2 from its centre, and the inner ones overlap there. A track
// of 24 has one at 7 only, which covers 2 to 12 and leaves a strip of 4 open, so the centre line
// is added.
TEST_F(PenPlot, FilledTracksGetACentreLineOnlyWhereTheirPassesLeaveAGap)
{
    settings.track_type = PenTrackType::filled;
    const Item track = make_track(wide, {{0, 0}, {100, 0}});
    EXPECT_EQ(strokes_of(track), "0,0 D 0,-10 100,-10 100,10 0,10 0,-2 100,-2 100,2 0,2 0,0 U ");
    EXPECT_EQ(strokes_of(make_circle(wide, {}, 100)), "0,0 CC0,0 110 CC0,0 90 CC0,0 102 CC0,0 98 ");
    sizes[wide].track = 24;
    EXPECT_EQ(strokes_of(track), "0,0 D 0,-7 100,-7 100,7 0,7 0,0 U 0,0 D 100,0 U ");
}

// The side 10 above the straight leg crosses the outer curve of radius 110 at x = 100 minus the
// root of 12000, about -9.5. That curve therefore sweeps 174 degrees and not 180. The last list
// has a number per leg: 0 is straight, and 100 over a chord of 200 is a half circle.
TEST_F(PenPlot, SidesMeetAnArcWhereTheirCurvesCross)
{
    // Half circles of radius 100; inside the corner the side is 10 from both legs.
    EXPECT_THAT(strokes_of(make_arc_track(wide, {{-200, 0}, {0, 0}, {200, 0}}, {0, 100})),
                HasSubstr("0,-10 10,0 CA100,0 -180 190,0 210,0 CA100,0 174 -10,10 -200,10"));
    // Here both legs are arcs, bent to opposite sides.
    EXPECT_THAT(strokes_of(make_arc_track(wide, {{0, 0}, {200, 0}, {200, 200}}, {100, -100})),
                HasSubstr("CA200,100 -174 209,11 CA100,0 174 -10,0"));
}

TEST_F(PenPlot, TracksStopShortOfTheHolesOfHollowPads)
{
    settings.pad_type = PenPadType::hollow;
    settings.track_type = PenTrackType::no_width;
    // Switches the drilled layer off, so the pads are not drawn themselves but still shorten the
    // tracks.
    settings.layers = {{{}, {.plot = true}}};
    const Item pads{{ItemKind::round_pad, 1}, {{0, 0}, {1000, 0}}};
    const auto plotted = [&](const Item& track) {
        design.layers[top_layer] = {track};
        return strokes_of(pads);
    };
    // The pen stays 21 from a pad's centre, the hole's radius of 16 and half a pen. On the
    // diagonal that is about 14.8 in each direction.
    EXPECT_EQ(plotted(make_track(1, {{0, 0}, {800, 0}, {800, 200}, {1000, 0}})),
              "21,0 D 800,0 800,200 986,14 U ");
    // The pattern leaves the last digits open, since shortening the arc at both ends involves
    // rounding.
    EXPECT_THAT(plotted(make_arc_track(1, {{0, 0}, {1000, 0}}, {500})),
                testing::MatchesRegex("0,21 D CA50.,-?. -17. (99.|100.),2. U "));
}

TEST_F(PenPlot, TextStrokesOfOnePointDrawNothing)
{
    VectorFont font{.metrics = {.advance = 10, .height_unit = 10, .character_width = 8}};
    // The first stroke is a lone point and must leave no mark. The other is 10 units high, which a
    // text height of 100 turns into 100 thou.
    font.glyphs['A' - VectorFont::first_code] = {{{4, 4}}, {{0, 0}, {0, 10}}};
    font_set(font);
    settings.track_type = PenTrackType::no_width;
    EXPECT_EQ(strokes_of(make_text(1, {}, 100, 0, "AA")), "0,0 D 0,100 U 100,0 D 100,100 U ");
    // The font is shared by the whole program, so it is released before another test runs.
    font_free();
}

TEST_F(PenPlot, IsPlacedScaledMirroredAndCorrectedWithoutOverflow)
{
    // Only the outline sets the frame. Were the longer rout line counted, mirroring would start
    // from 32000 and not from 31000.
    design.profile = {make_track(profile_outline_index, {{1000, 1000}, {31000, 2000}}),
                      make_track(profile_rout_index, {{0, 0}, {32000, 0}})};
    // Scales are in tenths and correction factors in ten-thousandths. Mirrored, 1000 becomes
    // 30000; times 100 and 1.001 that is 3003000, and the shift adds 5. The product before
    // dividing is far beyond 32 bits. Mirroring also turns the arc's sweep to +180.
    settings.art_scale = 1000;
    settings.art_shift = {5, 7};
    settings.art_mirror = true;
    settings.scale_factor_x = 10010;
    settings.track_type = PenTrackType::no_width;
    EXPECT_EQ(strokes_of(make_arc_track(1, {{1000, 1000}, {1200, 1000}}, {100})),
              "3003005,7 D CA2992995,7 180 2982985,7 U ");
}

TEST_F(PenPlot, Hp2xxFindsTheSizeAndTheSideOfArcs)
{
    // A half circle above two pads; were it turned the other way it would hang below them.
    design = BoardBuilder{}.profile({1000, 1000}, {3000, 2000}).design();
    design.layers[drilled_layer] = {make_arc_track(wide, {{1500, 1500}, {2500, 1500}}, {500}),
                                    make_pad(ItemKind::round_pad, 1, {1500, 1500}),
                                    make_pad(ItemKind::square_pad, 1, {2500, 1500})};
    settings.art_scale = 20;
    settings.track_type = PenTrackType::filled;
    settings.pad_shape = PenPadShape::round;
    for (const auto pad_type : {PenPadType::filled, PenPadType::hollow}) {
        for (const bool mirror : {false, true}) {
            settings.pad_type = pad_type;
            settings.art_mirror = mirror;
            const std::vector<Point> points = hp2xx_points();
            ASSERT_FALSE(points.empty());
            Box extent{points[0], points[0]};
            for (const Point point : points)
                extent = extent.including(point);
            // At double size the pads lie 2000 apart and the pen's centre runs 60 - 5 = 55 outside
            // each. The height is 55 below the pads' centres, 1000 for the arc and 30 - 5 = 25
            // above it.
            EXPECT_NEAR(extent.width(), 2000 + 2 * 55, 3);
            EXPECT_NEAR(extent.height(), 55 + 1000 + 25, 6);
            const auto top = std::ranges::max(points, {}, &Point::y);
            EXPECT_NEAR(top.x, extent.centre().x, 100);
            // Counts points in the lower half between the pads, where an arc turned the wrong way
            // would lie.
            const auto low_points = std::ranges::count_if(points, [&](Point point) {
                return point.y < extent.centre().y && std::abs(point.x - extent.centre().x) < 500;
            });
            EXPECT_EQ(low_points, 0);
        }
    }
}

TEST_F(PenPlot, DrillDrawingHasASymbolPerDiameterAndATable)
{
    design = BoardBuilder{}.profile({1000, 1000}, {2000, 2000}).via({1100, 1100}).design();
    design.layers[drilled_layer].push_back(make_pad(ItemKind::square_pad, 1, {1500, 1500}));
    settings.profile.plot = settings.drill_symbols.plot = true;
    settings.drill_table = {true, 2};
    // Must not affect this drawing: the via at 1100 is still drawn at 100, not at 900.
    settings.art_mirror = true;
    // The via gets an upright cross and the pad a diagonal one. Both symbols return in the table
    // beside their diameter and the number of holes.
    EXPECT_THAT(pen_plot_drill_drawing(design, settings, false),
                testing::EndsWith(
                    "0,0 U U 70,100 D 130,100 U 100,70 D 100,130 U 479,479 D 521,521 U 479,521 D 521,479 U "
                    "S(S14)_P2  V5  1800,1000 S()Drill Size. - No. of_1800,800 S()  (IN.)       Holes_"
                    "1470,600 D 1530,600 U 1500,570 D 1500,630 U 1600,550 S()    0.020         1_"
                    "1479,429 D 1521,471 U 1479,471 D 1521,429 U 1600,400 S()    0.032         1_U H @ "));
}

TEST_F(PenPlot, CircuitPageKeepsItsLabelsFromEndingEarly)
{
    auto schematic = sample_schematic();
    circuit_editor::place_symbol(schematic, sample_resistor_index, {3000, 4000});
    schematic.wires() = {make_track(wire_size_index, {{3200, 4000}, {5000, 4000}})};
    Circuit& circuit = design.circuit.emplace(schematic.circuit);
    circuit.header.page_sizes[0] = 4;
    circuit.header.signal_name_height = 100;
    // The name holds the characters that end a label, the underscore in DM/PL and code 3 in HPGL.
    // Each plot must replace its own and may keep the other.
    circuit.signal_names = {{.name = "CLK_IN\x03", .text_offset = {0, 100}, .vertex = 1}};
    settings.sheet_outline.plot = settings.connections.plot = settings.symbol_text.plot = true;
    // The symbol's part is not in the design's library yet, so the plot fails with a reason that
    // names it.
    EXPECT_THAT(pen_plot_circuit(design, settings).reason(), HasSubstr("RES"));

    design.devices = schematic.library;
    EXPECT_THAT(
        *pen_plot_circuit(design, settings),
        testing::AllOf(HasSubstr("0,0 D 11693,0 11693,8268 0,8268 0,0 U 2200,3000 D 4000,3000 U S(X100,Y0)_"),
                       HasSubstr("S(S14)_3738,3050 S()CLK-IN\x03_")));
    settings.plotter_type = PlotterType::hpgl;
    EXPECT_THAT(
        *pen_plot_circuit(design, settings),
        testing::AllOf(
            testing::StartsWith(
                "\x1b.J\x1b.K\x1b.P3:IN;IP0,0,15800,10600;SC0,15551,0,10433;DT\x03;SP1;FS2,1;VS5,1;PA0,0;PD;"),
            testing::EndsWith("DI1,0;SI0.15,0.25;PA3738,3050;LBCLK_IN-\x03PU;SP0;PA0,0;")));
    // The name and the symbol are on the first page, so the second one has no labels.
    settings.circuit_page = 2;
    EXPECT_THAT(*pen_plot_circuit(design, settings), Not(HasSubstr("LB")));
    settings.plotter_type = PlotterType::dot_matrix;
    // A dot matrix printer gets an empty plot, which is still a success and not an error.
    EXPECT_EQ(*pen_plot_circuit(design, settings), "");
}

} // namespace
} // namespace tessel
