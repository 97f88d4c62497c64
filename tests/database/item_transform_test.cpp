/*
 * Turns, mirrors, moves and clamps items in place and compares them with coordinates worked out by
 * hand. An orientation is a number of quarter turns, plus 4 for mirroring.
 */
#include "database/item_transform.h"

#include "geometry/vector_font.h"
#include "support/shipped_font.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

TEST(ItemTransform, MirroringTurnsArcsOverButLeavesTextsReadable)
{
    ItemList list{make_arc_track(1, {{110, 100}, {150, 100}}, {20, 0}), make_text(1, {110, 100}, 50, 3, "A"),
                  make_text(1, {110, 100}, 50, 4, "B")};
    // The offset {10, 0} mirrors to {-10, 0} and turns to {0, 10}. Texts add the quarter turn, 3
    // to 0 and 4 to 5, but their mirror bit stays as it was.
    geo_orient_items(list, {100, 100}, 5);
    EXPECT_EQ(list, (ItemList{make_arc_track(1, {{100, 110}, {100, 150}}, {-20, 0}),
                              make_text(1, {100, 110}, 50, 0, "A"), make_text(1, {100, 110}, 50, 5, "B")}));
}

TEST(ItemTransform, ALabelMovesInAllPlacementsButOnlyMirrorsInItsOwnBox)
{
    use_shipped_font();
    const TextPlacement level{{10, 20}, 60, 0};
    const TextPlacement turned{{10, 20}, 60, 1};
    Item label = make_part_label(1, {level, turned, level, turned}, "R1");
    geo_move_item(label, {990, 980});
    geo_orient_item(label, {}, 1);
    geo_orient_item(label, {}, 5);
    // The move took all four placements to {1000, 1000}; only placement 1 ends up shifted, by the
    // width of its text.
    EXPECT_EQ(label.placements[1].position, (Point{1000, 1000 - font_text_width("R1", 60)}));
    for (const int other : {0, 2, 3})
        EXPECT_EQ(label.placements[other].position, (Point{1000, 1000}));
}

TEST(ItemTransform, ClampingSparesBulgesAndSaysWhetherItChangedAnything)
{
    ArtworkLayers layers;
    layers[15] = {make_arc_track(1, {{-5, 10}, {50, -1}}, {-20, 0})};
    EXPECT_TRUE(geo_clamp_negative(layers));
    EXPECT_EQ(layers[15][0], make_arc_track(1, {{0, 10}, {50, 0}}, {-20, 0}));
    // Nothing negative is left but a bulge, which does not count.
    EXPECT_FALSE(geo_clamp_negative(layers));
}

} // namespace
} // namespace tessel
