/*
 * Checks the router's cell grid: its size limit, how shapes mark cells, and how nets get their
 * markers. Shapes are painted with GridPainter and the cells read back; one test lays trial tracks
 * along the permitted steps and measures their real clearance with come_within.
 */
#include "routing/grid_router/board_map.h"
#include "routing/grid_router/clearance_probe.h"
#include "support/board_builder.h"

#include <gtest/gtest.h>

#include <random>

namespace tessel::grid_router {
namespace {

// Cell {10, 11} is the point (1500, 1550).
const GridFrame frame = *GridFrame::covering({{1000, 1000}, {2000, 2000}}, 50);

TEST(RoutingGrid, TakesAtMost65529CellsOfAnyShape)
{
    EXPECT_TRUE(GridFrame::covering({{0, 0}, {790, 8070}}, 10));  // 81 x 809
    EXPECT_FALSE(GridFrame::covering({{0, 0}, {80, 65510}}, 10)); // 10 x 6553
    // An extent of n steps takes n + 2 lines, so this grid is 3 by 21843, exactly 65529 cells.
    RoutingGrid narrow{*GridFrame::covering({{0, 0}, {1, 21841}}, 1)};
    narrow.forbid_via({1, 21841});
    EXPECT_FALSE(narrow.allows_via({1, 21841}));
    EXPECT_FALSE(narrow.is_free(horizontal_side, {-1, 5}));
}

TEST(RoutingGrid, ShapeBetweenLinesTakesTheNearestAndSharedCellsAreBlocked)
{
    SizesTable sizes{};
    sizes[1].round_pad = 10;
    RoutingGrid grid{frame};
    GridPainter painter{grid, sizes, {.clearance = 5}};
    // With its clearance the pad reaches 10 from its centre, while the nearest grid point is 23
    // away. It still marks that point, so a small pad between the lines does not go unseen.
    painter.draw_pad({ItemKind::round_pad, 1}, {1520, 1538}, 11);
    EXPECT_EQ(grid.ar_cell_get(horizontal_side, {10, 11}), 11);
    EXPECT_TRUE(grid.is_free(horizontal_side, {10, 10}));
    painter.draw_pad({ItemKind::round_pad, 1}, {1500, 1550}, 12);
    EXPECT_EQ(grid.ar_cell_get(horizontal_side, {10, 11}), blocked_cell);
}

TEST(RoutingGrid, EveryStepThatItAllowsKeepsTheClearance)
{
    constexpr int clearance = 8;
    const SizesTable sizes = sample_parameters().sizes;
    std::mt19937 random{1};
    const auto somewhere = [&] { return Point{1300 + int(random() % 400), 1300 + int(random() % 400)}; };
    for (int round = 0; round < 120; ++round) {
        const Item item = round % 2 ? make_track(round % 4 == 1 ? 0 : 11, {somewhere(), somewhere()})
                                    : make_pad(static_cast<ItemKind>(round / 2 % 6), 1, somewhere());
        RoutingGrid grid{frame};
        GridPainter{grid, sizes, {.clearance = clearance, .new_width = sizes[0].track}}.draw(item);
        for_each_cell({{4, 4}, {16, 16}}, [&](Cell from) {
            // The four opposite steps would join the same pairs of cells.
            for (const Cell step : {Cell{1, 0}, Cell{0, 1}, Cell{1, 1}, Cell{1, -1}}) {
                const Cell to = from + step;
                // Free ends are not enough for a diagonal, whose middle can pass closer to a
                // corner than either end does.
                if (!grid.is_free(horizontal_side, from) || !grid.is_free(horizontal_side, to) ||
                    (step.x * step.y != 0 && !grid.allows_diagonal(horizontal_side, from, to)))
                    continue;
                const Item track = make_track(0, {frame.point_of(from), frame.point_of(to)});
                EXPECT_FALSE(come_within({track}, {item}, sizes, clearance)) << "round " << round;
            }
        });
    }
}

TEST(RoutingGrid, MarkersAreDealtRoundTheListUntilTheyRunOut)
{
    RouteList routes;
    for (int net = 1; net <= 245; ++net)
        routes.push_back({.net_code = net});
    // Net 3 comes up twice and keeps one marker. Dealing starts at index 2 and wraps, so index 0
    // is the 244th net and takes the last marker, leaving none for index 1.
    routes.push_back({.net_code = 3});
    ar_deal_net_markers(routes, 2, {});
    EXPECT_EQ(routes[2].marker, first_marker);
    EXPECT_EQ(routes.back().marker, first_marker);
    EXPECT_EQ(routes[0].marker, last_marker);
    EXPECT_EQ(routes[1].marker, 0);
}

} // namespace
} // namespace tessel::grid_router
