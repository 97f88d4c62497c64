/*
 * Checks the grid as plain arithmetic: the pitch chosen for a mode, the snapping of points, the
 * read-outs and the lines to draw. A default grid has a pitch of 100 thou, and points snap to
 * steps of half the pitch.
 */
#include "editing/grid.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

constexpr GridPitch millimetre{1000, 1000, true};

TEST(Grid, ThePitchFollowsTheModeAndTheZoom)
{
    const auto text = [](GridMode mode, UserGrid user = {}) {
        return grid_make_text(grid_pitch_for(mode, user, 7));
    };
    EXPECT_EQ(text(GridMode::inch_autopitch), "Grid : 0.020 IN");
    EXPECT_EQ(text(GridMode::unset), "Grid : 0.020 IN");
    EXPECT_EQ(text(GridMode::metric_autopitch), "Grid : 1.000 MM");
    EXPECT_EQ(text(GridMode::user, {UserGrid::inches, 100, 200}), "Grid : 0.100 by 0.200 IN");
    EXPECT_EQ(text(GridMode::user, {UserGrid::not_chosen, 0, 0}), "Grid : 0.100 IN");
}

TEST(Grid, ClicksSnapToHalfThePitchAboutTheOrigin)
{
    // The steps of 50 split halfway: 124 goes down to 100 and 125 up to 150, mirrored below zero.
    EXPECT_EQ(Grid{}.snapped({124, 125}), (Point{100, 150}));
    EXPECT_EQ(Grid{}.snapped({-124, -125}), (Point{-100, -150}));
    // Steps count from the origin: 100 - 7 = 93 goes to 100, then the 7 is added back.
    EXPECT_EQ((Grid{.origin = {7, 0}}.snapped({100, 100})), (Point{107, 100}));
    EXPECT_EQ((Grid{.snap = false}.snapped({124, 125})), (Point{124, 125}));
}

TEST(Grid, MetricPointsSnapToThemselvesAndReadAsWholeSteps)
{
    const Grid grid{millimetre};
    for (int half_millimetres = 0; half_millimetres < 1660; ++half_millimetres) {
        // Half a millimetre is 19.685 thou, cut here to 19, so snapping has to bear the loss of
        // the fraction.
        const int thou = half_millimetres * 5000 / 254;
        ASSERT_EQ(grid.snapped({thou, thou + 5}), (Point{thou, thou}));
        ASSERT_EQ(grid_round_mm(thou, 1000), half_millimetres * 500);
    }
}

TEST(Grid, ReadOuts)
{
    // The point snaps before the origin comes off: y 10 becomes 0, and 0 - 500 reads -0.500.
    EXPECT_EQ(grid_format_xy({}, {1240, 10}, {0, 500}), "X  1.250  Y -0.500 (in)");
    EXPECT_EQ(grid_format_xy({millimetre}, {393, 20}, {}), "X  10.00  Y  0.50 (mm)");
    EXPECT_EQ(grid_format_xy({millimetre, {}, false}, {393, 118}, {}), "X  9.98  Y  3.00 (mm)");
    EXPECT_EQ(grid_format_distance({}, {-50, 2000}), "DX -0.050  DY  2.000 (in)");
}

TEST(Grid, LinesKeepToTheWindowAndTheBoundsAndAreLimitedInNumber)
{
    // With the window starting at -230, x 0 falls on pixel 230. The line at x 300, right on the
    // upper bound, is left out.
    const GridLines lines =
        grid_line_positions({}, {{-230, 40}, unit_zoom, {600, 300}}, {{0, 0}, {300, 9000}});
    EXPECT_EQ(lines.xs, (std::vector{230, 330, 430}));
    EXPECT_EQ(lines.ys, (std::vector{60, 160, 260}));
    EXPECT_EQ(grid_line_positions({{1, 1}}, {{}, min_zoom, {600, 300}}, world_box).xs.size(), 250u);
}

} // namespace
} // namespace tessel
