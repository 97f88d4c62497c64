/*
 * Moves, turns, copies and deletes the contents of a rectangular window and checks what goes
 * along. The region and the layer rules together choose the contents, and the target box or offset
 * says where they land. Tracks and connections that cross the edge are stretched, whereas pads
 * that cross it stay whole and unchanged.
 */
#include "layout/artwork/window_edits.h"
#include "support/board_builder.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::ElementsAre;

constexpr Box region{{0, 0}, {2000, 1000}};
constexpr Point inside{500, 200};
constexpr Point outside{3000, 200};
// Bit 0 stands for the drilled layer and bit 1 for the top layer. Parts go with bit 0, so 0b10
// leaves them where they are.
constexpr WindowLayerRules drilled_and_top{0b11};

Item pads_across_the_edge()
{
    Item pads = make_pad(ItemKind::square_pad, 1, inside);
    pads.append_point(outside);
    return pads;
}

TEST(ArtWindow, RotateTurnsWhatIsInsideAndStretchesWhatLeavesIt)
{
    BoardBuilder{}
        .part("R1", "SMD2", inside, 3)
        .part("R2", "PIN", outside)
        .part("R3", "PIN")
        .net("A", {"R1.1", "R2.1"})
        .connections()
        .item(top_layer, make_pad(ItemKind::round_finger_horizontal, 1, inside))
        .item(top_layer, make_track(1, {inside, outside}))
        .item(top_layer, make_text(1, inside, 60, 7, "T"))
        .item(top_layer, pads_across_the_edge())
        .item(bottom_layer, make_via(inside))
        .open();
    ArtBoard board;
    ASSERT_TRUE(art_window_transform(board, {region, drilled_and_top}, {{{5000, 4000}, {6000, 6000}}, true}));

    // A turned region swaps its sides, so 2000 by 1000 fits a target 1000 wide and 2000 high. The
    // point {500, 200} lands at x = 5000 + 200 and y = 6000 - 500.
    constexpr Point landed{5200, 5500};
    EXPECT_THAT(board.layer(top_layer),
                ElementsAre(make_pad(ItemKind::round_finger_vertical, 1, landed),
                            make_track(1, {landed, outside}), make_text(1, landed, 60, 4, "T"),
                            pads_across_the_edge()));
    EXPECT_THAT(board.layer(bottom_layer), ElementsAre(make_via(inside)));
    EXPECT_EQ(board.parts()[0].position, landed);
    EXPECT_EQ(board.parts()[0].rotation, 0);
    EXPECT_FALSE(board.parts()[2].has_position());
    EXPECT_EQ(board.routes()[0].a.position, landed);
    EXPECT_EQ(board.routes()[0].b.position, outside);
}

TEST(ArtWindow, AFixedPartRefusesOnlyAMoveThatWouldTakeIt)
{
    BoardBuilder{}.part("R1", "PIN", inside).item(top_layer, make_via(inside)).open();
    ArtBoard board;
    board.parts()[0].fixed = true;
    const RegionTarget target{region.moved({100, 0})};

    EXPECT_FALSE(art_window_transform(board, {region, drilled_and_top}, target));
    // The refusal covers the whole window: the via was free to move, yet it stays because the
    // fixed part could not.
    EXPECT_EQ(board.layer(top_layer)[0].position(), inside);

    EXPECT_TRUE(art_window_transform(board, {region, 0b10}, target));
    EXPECT_EQ(board.layer(top_layer)[0].position(), (inside + Point{100, 0}));
    EXPECT_EQ(board.parts()[0].position, inside);
}

TEST(ArtWindow, CopyAndDeleteTakeWholeItemsAndLeaveEveryFillItsFirstItem)
{
    const auto fill = [](ItemKind kind, Point at) { return Item{{kind, 1, 3}, {at, at + Point{100, 0}}}; };
    BoardBuilder{}
        .item(top_layer, fill(ItemKind::fill_first, inside))
        .item(top_layer, fill(ItemKind::fill_continuation, outside))
        .item(top_layer, pads_across_the_edge())
        .open();
    ArtBoard board;
    // The copy lands at y = 5200, above the region, so the delete that follows cannot take it.
    // Once the original first item is gone, the continuation outside has to become the fill's
    // first item.
    art_window_copy(board, {region, drilled_and_top}, {0, 5000});
    art_window_delete(board, {region, drilled_and_top});
    EXPECT_THAT(board.layer(top_layer),
                ElementsAre(fill(ItemKind::fill_first, outside), pads_across_the_edge(),
                            marked_new(fill(ItemKind::fill_first, {500, 5200}))));
}

} // namespace
} // namespace tessel
