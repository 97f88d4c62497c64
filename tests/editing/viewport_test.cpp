/*
 * Checks the conversion between window pixels and board coordinates, the choice of a view that
 * holds given items, and the placing of a dragged region within limits.
 */
#include "editing/region.h"
#include "editing/viewport.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

TEST(Viewport, PixelsAndThouConvertBothWaysAtEveryZoom)
{
    for (int zoom = min_zoom; zoom <= max_zoom; ++zoom) {
        const Viewport view{{-1001, 2003}, zoom, {800, 600}};
        // A pixel is 128 thou at zoom 0 and half as much at each further step, so 8 pixels are
        // 1024 thou there.
        EXPECT_EQ(view.len_to_world(8), 1024 >> zoom);
        EXPECT_EQ(view.to_screen(view.to_world({400, -64})), (Point{400, -64})) << zoom;
    }
}

TEST(Viewport, ExtremeCoordinatesStayOnTheirSideOfTheWindow)
{
    // The distance from the view to such a point does not fit in 32 bits, and a wrapped result
    // would land on the opposite side.
    const Point pixel = Viewport{{-5, 5}, max_zoom, {800, 600}}.to_screen({INT32_MAX, INT32_MIN});
    EXPECT_GT(pixel.x, 800);
    EXPECT_LT(pixel.y, 0);
}

TEST(Viewport, HomeIsTheClosestViewThatHoldsEverything)
{
    const Point window{1000, 500};
    // At zoom 4 the window spans 8000 by 4000 thou, so centring it on (3000, 2000) puts its corner
    // at (-1000, 0).
    const ItemList board{make_track(0, {{1000, 1000}, {5000, 3000}})};
    // At 4 thou a pixel the board would touch the edges.
    EXPECT_EQ(view_home_extents(board, window), (SavedView{{-1000, 0}, 4}));
    EXPECT_EQ(view_home_extents({}, window), (SavedView{{0, 0}, 4}));
    EXPECT_EQ(view_home_world(window), (SavedView{{16384 - 64000, 16384 - 32000}, 0}));
    EXPECT_EQ(view_fitting({{50, 50}, {50, 50}}, window).zoom, max_zoom);
}

constexpr Box region{{100, 100}, {500, 300}};

TEST(RegionFrame, TheNearestCornerIsTakenUp)
{
    // The corner nearest to the pointer is (100, 300), so the one opposite stays fixed.
    EXPECT_EQ(region_fixed_corner(region, {0, 400}), (Point{500, 100}));
    EXPECT_EQ(region_fixed_corner(region, region.centre()), (Point{100, 300}));
}

TEST(RegionFrame, TargetsKeepInsideTheLimitsAndTakeTheRegionAlong)
{
    constexpr Box limits{{0, 0}, {1000, 1000}};
    const RegionTarget moved = region_target_at(region, {900, -50}, limits, false);
    EXPECT_EQ(moved.box, (Box{{600, 0}, {1000, 200}}));
    EXPECT_EQ(region_map_point(region, moved, region.high), moved.box.high);

    // The quarter turn is clockwise: 400 by 200 becomes 200 by 400, and the lower left corner
    // becomes the upper left.
    const RegionTarget turned = region_target_at(region, {900, 100}, limits, true);
    EXPECT_EQ(turned.box, (Box{{800, 0}, {1000, 400}}));
    EXPECT_EQ(region_map_point(region, turned, region.low), (Point{800, 400}));
    EXPECT_EQ(region_map_point(region, turned, region.high), (Point{1000, 0}));
}

} // namespace
} // namespace tessel
