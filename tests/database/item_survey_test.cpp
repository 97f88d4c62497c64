/*
 * Measures hand-made item lists: their bounding boxes, the sizes and drills they use, and the
 * copper shapes that stand for pads and texts. Pad and drill values come from the sample size
 * table. The text case loads the shipped font first, because the box of a text depends on it.
 */
#include "database/item_survey.h"

#include "database/copper.h"
#include "support/board_builder.h"
#include "support/shipped_font.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using namespace testing;

TEST(ItemSurvey, ExtentCoversArcsAndCirclesButNoTexts)
{
    const Item text = make_text(0, {9000, 9000}, 100, 0, "A");
    EXPECT_EQ(item_extent(ItemList{text}), Box{});
    EXPECT_EQ(item_extent(ItemList{text, make_circle(0, {40000, 40000}, 50)}),
              (Box{{39950, 39950}, {40050, 40050}}));
    // The half circle has its centre at {1100, 1000} and radius 100; the box takes in the full
    // circle, so both 900 and 1100 appear.
    EXPECT_EQ(item_extent(ItemList{make_arc_track(0, {{1000, 1000}, {1200, 1000}}, {-100})}),
              (Box{{1000, 900}, {1200, 1100}}));
}

TEST(ItemSurvey, TheBoardsExtentLeavesOutRoutLinesButNotKeepouts)
{
    const ItemList profile{make_track(profile_outline_index, {{1000, 1000}, {5000, 3000}}),
                           make_track(profile_rout_index, {{0, 0}, {9000, 9000}}),
                           make_track(profile_keepout_index, {{2000, 500}, {3000, 2000}})};
    EXPECT_EQ(item_board_extent(profile), (Box{{1000, 500}, {5000, 3000}}));
}

TEST(ItemSurvey, OnlyCopperPadsOfTheDrilledLayerUseADrill)
{
    ArtworkLayers layers;
    layers[0] = {make_via({}), make_pad(ItemKind::square_pad, 1, {}),
                 make_pad(ItemKind::round_finger_vertical, 2, {}), make_pad(ItemKind::antipad, 3, {})};
    layers[1] = {make_pad(ItemKind::square_finger_vertical, 4, {}), make_track(0, {{}, {}})};
    // There is one entry per size index. The lowest bit is set for the three copper pads on layer
    // 0 (0x0B, 0x05, 0x31) and clear for the finger on layer 1 (0xC0); the antipad at index 3 adds
    // nothing.
    EXPECT_EQ(item_size_usage(layers), (SizeUsage{0x0B, 0x05, 0x31, 0, 0xC0}));
    // Two of the three drilled sizes share drill 32, so the counts merge by diameter.
    EXPECT_THAT(item_count_drills(layers[0], sample_parameters().sizes),
                ElementsAre(DrillCount{20, 1}, DrillCount{32, 2}));
}

TEST(Copper, PadsAreSpotsOrBars)
{
    const struct {
        ItemKind kind;
        Point b;
        int width;
        bool square_ends;
    } cases[] = {{ItemKind::round_pad, {0, 0}, 60, false},
                 {ItemKind::square_pad, {0, 30}, 60, true},
                 {ItemKind::round_finger_horizontal, {28, 0}, 24, false},
                 {ItemKind::square_finger_vertical, {0, 40}, 24, true}};
    for (const auto& pad : cases) {
        // A round end reaches half the width beyond its centre: 28 + 24 / 2 = 40, the half length
        // that the square finger has directly.
        const CopperPrimitive copper = pad_copper({pad.kind, 1}, {}, sample_parameters().sizes);
        EXPECT_EQ(std::tie(copper.b, copper.width, copper.square_ends),
                  std::tie(pad.b, pad.width, pad.square_ends));
        EXPECT_EQ(copper.a, -pad.b);
    }
}

TEST(Copper, ATurnedTextIsAnUprightBarOverItsBox)
{
    use_shipped_font();
    const Box box = font_text_extent("LONG TEXT", {1000, 1000}, 100, 1).box();
    const auto copper =
        item_copper(make_text(4, {1000, 1000}, 100, 1, "LONG TEXT"), sample_parameters().sizes);
    ASSERT_THAT(copper, SizeIs(1));
    // The text height of 100 plus 6 on either side.
    EXPECT_EQ(copper[0].width, 112);
    EXPECT_EQ(copper[0].a.x, 1050);
    EXPECT_NEAR(copper[0].a.y, box.low.y - 6, 1);
    EXPECT_NEAR(copper[0].b.y, box.high.y + 6, 1);
}

} // namespace
} // namespace tessel
