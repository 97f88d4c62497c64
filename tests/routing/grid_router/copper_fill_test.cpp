/*
 * Runs the copper fill on small boards and measures the laid lines as geometry, through
 * come_within, instead of looking at grid cells. The fixture holds a board with one via; fill
 * picks a datum at the clicked point and fills from it inside a boundary. Tests change settings or
 * top, which refer into that design, before they call fill. A false result from near shows
 * clearance, and a true one with a limit of 1 shows that copper is joined.
 */
#include "routing/grid_router/copper_fill.h"

#include "geometry/distance.h"
#include "routing/grid_router/clearance_probe.h"
#include "support/board_builder.h"
#include "support/shipped_font.h"

#include <gtest/gtest.h>

namespace tessel::grid_router {
namespace {

ItemList rectangle(Point low, Point high)
{
    return {make_track(4, {low, {high.x, low.y}, high, {low.x, high.y}, low})};
}

class CopperFilling : public testing::Test {
protected:
    // The click must land on something that gives a datum, because value() is taken without a
    // check. The default boundary lies off the grid of 50.
    Result<ItemList> fill(Point click, const ItemList& boundary = rectangle({1223, 1231}, {3777, 2781}))
    {
        Progress progress;
        return fill_start(Board::of(design), boundary, fill_pick_datum(Board::of(design), click).value(),
                          progress);
    }

    bool near(const ItemList& these, const ItemList& those, int limit) const
    {
        return come_within(these, those, design.parameters.sizes, limit);
    }

    Design design = BoardBuilder{}.profile({1000, 1000}, {4000, 3000}).via({1510, 1520}, 1).design();
    // Both references need design to be constructed first, so they stay declared after it.
    CopperFillSettings& settings = design.parameters.copper_fill;
    ItemList& top = design.layers[top_layer];
};

TEST_F(CopperFilling, OffGridBoundaryKeepsClearOfOtherNetsTextsAndCircles)
{
    use_shipped_font();
    settings.resolution = 20;
    const Item circle = make_circle(1, {3200, 2200}, 300);
    const ItemList others{make_track(1, {{1700, 1400}, {2333, 2111}, {2333, 2500}}, 2),
                          make_pad(ItemKind::square_pad, 1, {1407, 2013}),
                          make_text(1, {2500, 1500}, 150, 0, "V1")};
    top = others;
    top.push_back(circle);
    const ItemList laid = *fill({1500, 1500});

    EXPECT_FALSE(near(laid, others, settings.min_clearance));
    // Widening the limit by one grid step must find the fill, which shows that it comes close and
    // has not just stayed far away.
    EXPECT_TRUE(near(laid, others, settings.min_clearance + settings.resolution));
    EXPECT_TRUE(near(laid, design.layers[drilled_layer], 1));
    // Distances run from the circle's centre to the middle of each fill line: the radius of 300
    // and 24 beyond it.
    for (const Item& item : laid) {
        for (int line = 0; line < item.line_count(); ++line)
            EXPECT_GE(geo_point_seg_dist(circle.centre(), item.line(line).a, item.line(line).b).distance,
                      324);
    }
}

TEST_F(CopperFilling, OnTheDrilledLayerItKeepsClearOfEveryCopperLayer)
{
    settings.layer = drilled_layer;
    top = {make_track(1, {{2000, 2000}, {2600, 2000}}, 7)};
    EXPECT_FALSE(near(*fill({1500, 1500}), top, settings.min_clearance));
}

TEST_F(CopperFilling, APadTakesTheNetOfItsTrack)
{
    settings.resolution = 10;
    // The pad itself has no net; the track that starts on it brings net 7. The fill must then join
    // the far part of that track, yet stay clear of the via at (1510, 1520).
    design.layers[drilled_layer].push_back(make_pad(ItemKind::round_pad, 1, {2000, 2000}));
    top.push_back(make_track(1, {{2000, 2000}, {2600, 2000}}, 7));
    const ItemList laid = *fill({2010, 2010});
    EXPECT_TRUE(near(laid, {make_via({2500, 2000})}, 1));
    EXPECT_FALSE(near(laid, {make_via({1510, 1520})}, settings.min_clearance));
}

TEST_F(CopperFilling, JoinsOnlyTheEarlierFillThatTheDatumIsOn)
{
    const ItemList picked = make_fill(4, {{{2000, 2000}, {2300, 2000}}});
    const ItemList other = make_fill(4, {{{3000, 2000}, {3300, 2000}}});
    top = {picked[0], other[0]};
    const ItemList laid = *fill({2000, 2000});
    // The probe covers the far end of the picked fill, so touching it shows that the new copper
    // reaches all along the old.
    EXPECT_TRUE(near(laid, {make_track(4, {{2250, 2000}, {2300, 2000}})}, 1));
    EXPECT_FALSE(near(laid, other, settings.min_clearance));
}

TEST_F(CopperFilling, JoinsTheEarlierFillClickedOnAndTheNetOfATrackThatEndsThere)
{
    const Item earlier = make_fill(4, {{{2000, 2000}, {2300, 2000}}})[0];
    const Item track = make_track(1, {{2000, 2000}, {2000, 2600}}, 7);
    top = {earlier, track, make_track(1, {{2600, 2100}, {3000, 2100}}, 7)};
    const ItemList laid = *fill({2000, 2000});
    EXPECT_TRUE(near(laid, {make_track(4, {{2250, 2000}, {2300, 2000}})}, 1));
    EXPECT_TRUE(near(laid, {make_track(1, {{2600, 2100}, {3000, 2100}})}, 1)) << "the track's net";
}

TEST_F(CopperFilling, TheLineToTheDatumIsLaidWhereTheRowScanComesToItsCell)
{
    // The datum is the via at (1510, 1520), off the grid of 50; its cell is the point (1500, 1500).
    std::vector<FillLine> lines;
    for (const Item& item : *fill({1500, 1500})) {
        for (int line = 0; line < item.line_count(); ++line)
            lines.push_back(item.line(line));
    }
    // The lines are in the order laid, so the neighbours of link show what was drawn just before
    // and after it: a line on row 1450, then the run of row 1500 that covers the cell.
    const auto link = std::ranges::find(lines, Point{1510, 1520}, &FillLine::b);
    ASSERT_NE(link, lines.end());
    EXPECT_EQ(link->a, (Point{1510, 1450})) << "from the cell below, the first way that the flood tries";
    ASSERT_NE(link, lines.begin());
    EXPECT_EQ(std::prev(link)->a.y, 1450);
    const FillLine run = *std::next(link);
    EXPECT_EQ(run.a.y, 1500);
    EXPECT_EQ(run.b.y, 1500);
    EXPECT_LE(run.a.x, 1500);
    EXPECT_GE(run.b.x, 1500);
}

TEST_F(CopperFilling, DoesNotLeakAcrossATrackThatPassesTheDatum)
{
    design.layers[drilled_layer] = {make_via({1545, 1545}, 1)};
    // The track spans the full height of the board 45 to the left of the datum, so a point at x
    // 1500 or less means that the fill crossed it.
    top = {make_track(1, {{1500, 1000}, {1500, 3000}}, 2)};
    const ItemList laid = *fill({1545, 1545});
    for (const Item& item : laid) {
        for (const Point point : item.points)
            ASSERT_GT(point.x, 1500);
    }
}

TEST_F(CopperFilling, ALargeFillSpansItemsAndIsFoundWhole)
{
    settings.resolution = 10;
    top = {make_track(1, {{1100, 1100}, {1500, 1100}})};
    const ItemList laid = *fill({1500, 1500});
    ASSERT_EQ(laid.size(), 2);
    EXPECT_EQ(laid[0].line_count(), 255);
    top.insert(top.end(), laid.begin(), laid.end());
    const auto found = fill_at(top, laid[1].points[0]);
    // The range is half open. Index 0 is the track, and a click on the second item still finds
    // both, 1 and 2.
    EXPECT_EQ(std::pair(found->first, found->end), std::pair(1, 3));
    EXPECT_EQ(fill_at(top, {1100, 1100}).reason(), "Cannot delete non-copper fill.");
    EXPECT_EQ(fill_at(top, {500, 500}).reason(), "Not a valid copper fill.");
}

TEST_F(CopperFilling, Refusals)
{
    EXPECT_FALSE(fill_pick_datum(Board::of(design), {3000, 2000}));
    EXPECT_EQ(fill({1500, 1500}, rectangle({2000, 2000}, {3000, 2500})).reason(),
              "Datum point must be within defined area ");
    // This area has the datum on its corner but is just 20 wide, less than one grid step of 50.
    EXPECT_FALSE(fill({1500, 1500}, rectangle({1510, 1520}, {1530, 2500})));
    settings.resolution = 1;
    EXPECT_EQ(fill({1500, 1500}).reason(), "Area too large - redefine area.   ");
    settings.resolution = 0;
    EXPECT_FALSE(fill({1500, 1500}));
}

} // namespace
} // namespace tessel::grid_router
