/*
 * Moves a placed part and compares the whole board with one built from scratch at the destination,
 * so a track, silk item or connection left behind shows up as a difference. The builder makes a
 * Design, the job adopts it, and only then is an ArtBoard made to work on that job. Further cases
 * check where a move is refused and which part a point picks.
 */
#include "database/job.h"
#include "layout/artwork/part_move.h"
#include "layout/silk/silk_screen.h"
#include "support/board_builder.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::ElementsAre;

constexpr int silk_layer = 3;
// Values from 4 up put a part on the other side of the board and the remainder counts quarter
// turns: 5 is flipped with one turn, and one more quarter turn gives 6.
constexpr int flipped_and_turned = 5;
constexpr Point home{2000, 2000};
constexpr Point away{3000, 2500};
constexpr Point far_pin{5000, 5000};

// Pin 1 is a surface pad, pin 2 has no pad and pin 3 is drilled, so a flip changes the layer of
// pin 1 but not that of pin 3.
OutlineRecord socket()
{
    return {.name = "SOCKET",
            .pads = {{top_layer, {ItemKind::square_finger_horizontal, 1}, {100, 50}},
                     {unused_pad_layer},
                     {drilled_layer, {ItemKind::round_pad, 1}, {400, 50}}},
            .graphics = {make_circle(2, {200, 100}, 80), make_arc_track(2, {{0, 0}, {500, 0}}, {40}),
                         make_text(2, {50, 200}, 60, 0, "+")}};
}

/// All of it as it would have been made with J1 in this place.
Design board_with_socket(Point at, int rotation)
{
    BoardBuilder builder;
    builder.parameters().planes[silk_layer] = plane_silk_screen;
    builder.outline(socket()).part("J1", "SOCKET", at, rotation).part("R1", "PIN", far_pin);
    builder.net("A", {"J1.1", "J1.3", "R1.1"}).pads().connections();
    builder.track(bottom_layer, {builder.pin_position("J1.1"), {4000, 4000}}, 1);
    // J1.3 is the middle vertex here, so a move has to bend the track while both its ends stay.
    builder.track(top_layer, {{4000, 1000}, builder.pin_position("J1.3"), {1000, 1000}}, 1);
    for (const Item& item : silk_outline_items(builder.design().parts[0], socket()))
        builder.item(silk_layer, item);
    return builder.design();
}

TEST(PartMove, ATurnedFlippedPartTakesEverythingAlongAlsoAfterTheJobWasReopened)
{
    Design design = board_with_socket(home, flipped_and_turned);
    Design expected = board_with_socket(away, flipped_and_turned + 1);
    // A quarter turn takes an offset {x, y} to {y, -x}, so the name 300 above the part ends 300 to
    // its right, and its rotation goes from 4 to 5.
    design.layers[silk_layer].push_back(make_text(2, home + Point{0, 300}, 60, 4, "J1"));
    expected.layers[silk_layer].push_back(make_text(2, away + Point{300, 0}, 60, 5, "J1"));
    const Point surface_pad = design.routes[0].a.position;
    for (Design* each : {&design, &expected}) {
        // Both designs get these two items at the same coordinates because neither may move: the
        // track meets J1.1 on the top layer while the flipped pad is on the bottom, and J10 is not
        // this part's name.
        each->layers[top_layer].push_back(make_track(1, {surface_pad, {1000, 4000}}));
        each->layers[silk_layer].push_back(make_text(2, home, 60, 0, "J10"));
    }

    const ScratchFolder folder;
    job_adopt(design);
    ASSERT_TRUE(job_save_design(folder.path("socket.t2")));
    ASSERT_TRUE(job_load_design(folder.path("socket.t2")));

    ArtBoard board;
    ASSERT_TRUE(PartMove(board, *art_pick_part(board, home), PartTurn::quarter).place_at(away));
    EXPECT_TRUE(board.parts_changed());
    EXPECT_EQ(board.parts(), expected.parts);
    EXPECT_EQ(board.routes(), expected.routes);
    for (int layer = 0; layer < layer_count; ++layer)
        EXPECT_EQ(board.layer(layer), expected.layers[layer]) << layer;
}

TEST(PartMove, IsRefusedOntoAVertexOfThePadsRealLayerOrTheEndOfAConnection)
{
    const Point pad = board_with_socket(away, flipped_and_turned).routes[0].a.position;
    const auto moves_despite = [&](const std::function<void(Design&)>& obstruct) {
        Design design = board_with_socket(home, flipped_and_turned);
        obstruct(design);
        job_adopt(design);
        ArtBoard board;
        const bool moved = PartMove{board, board.parts()[0], PartTurn::none}.place_at(away);
        EXPECT_EQ(board.layer(bottom_layer) != design.layers[bottom_layer], moved);
        return moved;
    };
    const auto track_on = [&](int layer) {
        return [=](Design& design) { design.layers[layer].push_back(make_track(1, {pad, {9000, 9000}})); };
    };
    EXPECT_FALSE(moves_despite(track_on(bottom_layer)));
    EXPECT_TRUE(moves_despite(track_on(top_layer)));
    EXPECT_FALSE(moves_despite([&](Design& design) { design.routes.push_back({{pad}, {{9000, 9000}}}); }));
}

TEST(PartMove, AnItemOfSeveralFingersTurnsOnceAndAPartConflictsWithItself)
{
    Item fingers = make_pad(ItemKind::square_finger_horizontal, 1, home);
    fingers.append_point(home + Point{200, 0});
    BoardBuilder{}.part("R1", "SMD2", home).item(top_layer, fingers).open();
    ArtBoard board;
    PartMove move{board, board.parts()[0], PartTurn::quarter};
    // The part's own points already lie at home, which is enough for a refusal. The same move
    // object can still be placed elsewhere afterwards.
    EXPECT_FALSE(move.place_at(home));
    ASSERT_TRUE(move.place_at(away));
    // One item holds both fingers, so its kind may be swapped just once; a swap for each of the
    // two points would end at horizontal again.
    EXPECT_EQ(board.layer(top_layer)[0].kind, ItemKind::square_finger_vertical);
    EXPECT_THAT(board.layer(top_layer)[0].points, ElementsAre(away, away + Point{0, -200}));
}

TEST(PartMove, PartsWithoutAnOutlineOrAPositionAreNotPicked)
{
    BoardBuilder{}.part("R1", "LOST", {100, 100}).part("R2", "PIN").part("R3", "PIN", {300, 300}).open();
    const ArtBoard board;
    // R3 is picked from 200 away on each axis although R1 is placed on this very point. From {50,
    // 50} it is 250 away on each axis and out of reach.
    EXPECT_EQ(art_pick_part(board, {100, 100}), &board.parts()[2]);
    EXPECT_EQ(art_pick_part(board, {50, 50}), nullptr);
}

} // namespace
} // namespace tessel
