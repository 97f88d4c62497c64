/*
 * Drives the artwork editor by menu, mouse and keyboard on a small board, then checks prompts,
 * item lists, pixels and the job. The editor works on layer blocks of its own, read here through
 * layer(); job() has the edits after a save or after File/Close Artwork, which is why some tests
 * close the editor before they look there. The fixture opens the board as the job first and starts
 * the editor on it last. Screen tests compare the picture left by step-by-step drawing with one
 * drawn afresh.
 */
#include "database/job.h"
#include "editing/ui/artwork_display.h"
#include "editing/ui/view.h"
#include "editing/ui/view_commands.h"
#include "graphics/drawing.h"
#include "layout/artwork/art_board.h"
#include "support/board_builder.h"
#include "support/ui/app_driver.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Point resistor{1500, 2500};
constexpr Point track_start{1500, 1500};
constexpr Point track_corner{2500, 1500};
constexpr Point track_end{2500, 2000};
// Lies on the top track's first segment and on the bottom track, so its colour tells which of them
// is drawn there.
constexpr Point crossing{2000, 1500};
constexpr Point free_spot{3000, 1200};

// Gives the editor's live list, not a copy: a test that compares before and after must copy it
// first.
const ItemList& layer(int number)
{
    return items(art_layer_block(number));
}

Rgb layer_colour(int number)
{
    return graf_inq_rgb(job_parameters().layer_colours[number].colour);
}

class ArtworkEditor : public testing::Test {
protected:
    ArtworkEditor()
    {
        app.menu("File/New Job");
        BoardBuilder builder;
        builder.parameters().grid_mode = GridMode::fixed_tenth_inch;
        // Rotation 4 mirrors R2 onto the other side: its pin 2 lies at 3000 - 200 = 2800, while
        // that of R1 lies at 1500 + 200 = 1700. The CLK connection therefore joins two sides.
        builder.profile({1000, 1000}, {3500, 3000})
            .part("R1", "SMD2", resistor)
            .part("R2", "SMD2", {3000, 2800}, 4)
            .net("CLK", {"R1.2", "R2.2"})
            .pads()
            .connections()
            .track(top_layer, {track_start, track_corner, track_end}, 1)
            .track(bottom_layer, {{2000, 1200}, {2000, 1800}})
            .open();
        app.menu("Artwork/Editor");
    }

    void use(std::string_view mode, const std::vector<Point>& clicks)
    {
        app.menu(mode);
        for (const Point point : clicks)
            app.click(point);
    }

    void answer(std::string_view text)
    {
        app.type(text);
        app.type("\n");
    }

    /// Rows count from the top of a panel.
    void click_panel_row(int row)
    {
        const int pitch = graf_inq_screen().height / 25;
        // Pixel heights count upwards, hence the subtraction. On a screen 1000 high the pitch is
        // 40, so row 0 is clicked at 780 and row 6 at 540.
        app.click_pixel({graf_inq_screen().width - 10, (19 - row) * pitch + pitch / 2});
    }

    // Redraws before it takes the picture, so the picture to compare with must be taken before
    // this is called.
    QImage fresh_picture()
    {
        app.run(view_redraw);
        return app.picture();
    }

    AppDriver app;
};

TEST_F(ArtworkEditor, MovingATrackSparesTheOneBeneathAndItsBandLeavesNoResidue)
{
    app.fill("Tracks/Layer", "1");
    use("Amend/Move Point", {track_start});
    EXPECT_EQ(app.prompt(), "Click at new location");
    app.move_to(free_spot);
    // The key and the change of window size come while the rubber band is on the screen; the move
    // must survive both and the band must still be wiped out.
    app.key(Qt::Key_F2);
    app.run([&] { app.front_window().resize(app.front_window().size() - QSize{50, 50}); });
    app.click({2500, 1200});

    EXPECT_THAT(layer(top_layer).back().points, ElementsAre(Point{2500, 1200}, track_corner, track_end));
    // The track's first segment used to cover this point. With its start moved to (2500, 1200) the
    // bottom track must show here again, not a gap where the old line was wiped.
    EXPECT_EQ(app.colour_at(crossing), layer_colour(bottom_layer));
    const QImage edited = app.picture();
    EXPECT_TRUE(edited == fresh_picture());
}

TEST_F(ArtworkEditor, SaveHoldsTheLastEditAndEscapeTwiceDropsWhatFollows)
{
    use("Enter/Add Vias", {free_spot});
    use("Parts/Move", {resistor, {1500, 2200}});
    app.menu("View/Lines at Width");
    app.menu("File/Save As");
    app.choose_file(app.home().path("board.t2"));

    use("Enter/Add Vias", {{3200, 1200}});
    // One Escape merely asks. Another key calls the exit off and leaves the mode as it was, so the
    // click at (3300, 1200) still adds the third via.
    app.type_behind_next("\x1b");
    app.key(Qt::Key_Escape);
    EXPECT_EQ(app.prompt(), "Hit ESCAPE to EXIT without saving artwork");
    app.key(Qt::Key_X);
    app.click({3300, 1200});
    EXPECT_THAT(layer(drilled_layer), SizeIs(3));
    app.key(Qt::Key_Escape);
    app.key(Qt::Key_Escape);
    EXPECT_EQ(app.module(), "util2");
    // Leaving without saving keeps the state of the last save: one via out of the three.
    EXPECT_THAT(job().layers[drilled_layer], SizeIs(1));

    ASSERT_TRUE(job_load_design(app.home().path("board.t2")));
    EXPECT_THAT(job().layers[drilled_layer], ElementsAre(marked_new(make_via(free_spot))));
    EXPECT_EQ(job().parts[0].position, (Point{1500, 2200}));
    EXPECT_FALSE(job_parameters().display.lines_at_width);
    EXPECT_TRUE(job_parameters().size_usage[via_size_index] & used_as_drill);
}

// Two Escapes would leave the editor without saving, so any that were held over from the job menu
// would end it as soon as it opened.
TEST_F(ArtworkEditor, KeysPressedInTheJobMenuDoNotReachIt)
{
    app.menu("File/Close Artwork");
    app.key(Qt::Key_Escape);
    app.key(Qt::Key_Escape);
    app.menu("Artwork/Editor");
    app.move_to(free_spot);
    EXPECT_EQ(app.module(), "art");
    EXPECT_EQ(app.prompt(), "");
}

TEST_F(ArtworkEditor, APartThatCannotTurnInPlaceAsksForAPosition)
{
    use("Parts/Rotate", {resistor});
    EXPECT_EQ(app.prompt(), "Confict with existing artwork. Choose new position");
    // The right click gives up the turn and goes back to choosing a part. It must not count:
    // rotation is 1 after the second attempt, not 2.
    app.right_click(free_spot);
    EXPECT_EQ(app.prompt(), "Select datum of part to be rotated");
    app.click(resistor);
    app.click({3000, 1500});
    app.menu("File/Close Artwork");
    EXPECT_EQ(job().parts[0].rotation, 1);
    // Pin 2 started 200 to the right of the datum; a quarter turn puts it 200 below, at 1500 - 200
    // = 1300.
    EXPECT_EQ(job().routes[0].a.position, (Point{3000, 1300}));
}

TEST_F(ArtworkEditor, PadsFollowTheBarAndThePlanes)
{
    app.choose("Style", "Finger Square");
    app.choose("Finger Pad Orientation", "Vertical");
    use("Enter/Add Pads", {free_spot});
    EXPECT_EQ(layer(drilled_layer).back().pad_style(), (PadStyle{ItemKind::square_finger_vertical, 4}));

    // Makes layer 4 a power plane, so a round pad placed there becomes an antipad and the bar's
    // Style follows.
    job_parameters().planes[4] = first_power_name_index;
    app.choose("Style", "Round");
    app.fill("Pads/Layer", "4");
    app.click(free_spot);
    EXPECT_EQ(layer(4).back().kind, ItemKind::antipad);
    EXPECT_EQ(app.value("Style"), "Antipad");

    app.fill("Pads/Size", "9");
    use("Amend/Reset Pad Size", {free_spot});
    use("Amend/Show Size", {free_spot});
    EXPECT_EQ(app.prompt(), "Pad, layer 4 size 9");
    use("Amend/Delete Pad", {free_spot});
    EXPECT_THAT(layer(4), IsEmpty());
}

TEST_F(ArtworkEditor, ExtendTakesOnlyTheEndOfATrackAndStopsBeforeItIsFull)
{
    app.fill("Tracks/Layer", "1");
    // Gives the second click an item that is not a track. The first click hits a corner, not an
    // end; both are refused with a bell.
    items(art_layer_block(top_layer)).push_back(make_circle(1, free_spot, 150));
    const int bells = graf_bell_count();
    use("Amend/Extend Track", {track_corner, free_spot});
    EXPECT_EQ(graf_bell_count(), bells + 2);

    // Index 2 is the track, behind the two pads of R1. With 505 copies of its corner it keeps its
    // shape and has 508 points, so two more clicks reach 510 and the one at (3300, 2000) is
    // refused.
    Item& track = items(art_layer_block(top_layer))[2];
    track.points.insert(track.points.begin() + 1, 505, track_corner);
    for (const Point point : {track_end, {2600, 2000}, {2700, 2000}, {3300, 2000}})
        app.click(point);
    EXPECT_THAT(track.points, SizeIs(510));
    EXPECT_EQ(track.points.back(), (Point{2700, 2000}));
}

TEST_F(ArtworkEditor, AHighlightFollowsManualRoutingAndEndsWithClearAll)
{
    constexpr int chosen_layer = 6;
    app.menu("Hilight/Select Colour");
    click_panel_row(chosen_layer);
    use("Hilight/Selected Nets", {{1700, 1500}});
    EXPECT_EQ(app.prompt(), "CLK");

    // The swap takes the segment above the corner to the bottom layer and sets a via at the
    // corner. Moving the corner must then take the via along to (2500, 1200).
    use("Mroute/Layer Swap", {{2500, 1800}});
    use("Mroute/Corner", {track_corner, {2500, 1200}});
    EXPECT_THAT(layer(drilled_layer), ElementsAre(make_via({2500, 1200}, 1)));
    EXPECT_EQ(app.colour_at({2500, 1400}), layer_colour(chosen_layer));
    // The top segment now runs from (1500, 1500) to (2500, 1200) and passes x = 1700 at 1440, so
    // nothing is left to draw at 1500.
    EXPECT_EQ(app.colour_at({1700, 1500}), Rgb{});

    app.menu("Mroute/Neck");
    answer("0.2");
    app.click({2500, 1600});
    // A length of 0.2 is 200 thou, centred on the click: from 1600 - 100 to 1600 + 100.
    EXPECT_EQ(layer(bottom_layer).back(), make_track(2, {{2500, 1500}, {2500, 1700}}, 1));

    app.menu("Hilight/Clear All");
    use("Mroute/Fix 45 Degrees", {free_spot});
    EXPECT_EQ(app.colour_at({2500, 1400}), layer_colour(bottom_layer));
}

TEST_F(ArtworkEditor, LayerSwapWithOneLayerForBothRoutingLayersTakesNoClicks)
{
    // Copies, because layer() refers to the list the swap would change.
    const ItemList top = layer(top_layer);
    const ItemList bottom = layer(bottom_layer);
    app.fill("Sec. Lyr", "1");
    use("Mroute/Layer Swap", {{2500, 1800}});
    EXPECT_EQ(app.prompt(), "Select track segment to be swapped");
    EXPECT_EQ(layer(top_layer), top);
    EXPECT_EQ(layer(bottom_layer), bottom);
    EXPECT_THAT(layer(drilled_layer), IsEmpty());
}

TEST_F(ArtworkEditor, ALayerSwapThatWouldShortSaysWhyUntilTheNextClick)
{
    // The via at the corner would touch it.
    items(art_layer_block(bottom_layer)).push_back(make_track(1, {{2520, 1450}, {2520, 1550}}, 2));
    const ItemList top = layer(top_layer);
    const ItemList bottom = layer(bottom_layer);
    use("Mroute/Layer Swap", {{2500, 1800}});
    EXPECT_EQ(app.prompt(), "Via would touch copper of another net. Nothing done");
    EXPECT_EQ(layer(top_layer), top);
    EXPECT_EQ(layer(bottom_layer), bottom);
    EXPECT_THAT(layer(drilled_layer), IsEmpty());

    app.click(free_spot);
    EXPECT_EQ(app.prompt(), "Select track segment to be swapped");
}

TEST_F(ArtworkEditor, AConnectionBetweenTwoSidesAsksForItsViaUnlessItIsHidden)
{
    // Halfway between the pins at (1700, 2500) and (2800, 2800). While routes are hidden, a click
    // here must find nothing.
    constexpr Point on_connection{2250, 2650};
    view_visibility().routes = false;
    use("Mroute/Convert to Manroute", {on_connection});
    EXPECT_EQ(app.prompt(), "Select unroute to be converted");

    view_visibility().routes = true;
    use("Mroute/Convert to Manroute", {on_connection});
    EXPECT_EQ(app.prompt(), "Route ends on different sides, Digitise position for via hole.");
    // Choosing the command again drops the half-finished conversion, so the connection has to be
    // picked a second time before the via is placed.
    use("Mroute/Convert to Manroute", {on_connection, {2200, 2300}});
    app.menu("File/Close Artwork");

    EXPECT_THAT(job().routes, IsEmpty());
    EXPECT_THAT(job().layers[top_layer].back().points, ElementsAre(Point{1700, 2500}, Point{2200, 2300}));
    EXPECT_THAT(job().layers[bottom_layer].back().points, ElementsAre(Point{2200, 2300}, Point{2800, 2800}));
    EXPECT_THAT(job().layers[drilled_layer], SizeIs(1));
}

TEST_F(ArtworkEditor, TextTakesTheBarsRotationOnlyFromALeftPick)
{
    app.fill("Height", "0");
    EXPECT_EQ(app.answer(), "Zero value not allowed");
    // The refused height of 0 has left the old one in force: the label comes out 60 high.
    use("Text/Get Label", {resistor, free_spot});
    use("Text/Mirror", {free_spot});
    app.choose("Rotation", "90");

    app.menu("Text/Move");
    app.right_click(free_spot);
    app.click({3000, 1500});
    // Still 4, mirrored without a turn, as it was picked with the right button. The left pick
    // below adds the bar's quarter turn and makes it 5.
    EXPECT_THAT(layer(3), ElementsAre(marked_new(make_text(2, {3000, 1500}, 60, 4, "R1"))));
    app.click({3000, 1500});
    app.click({3000, 1800});
    EXPECT_THAT(layer(3), ElementsAre(marked_new(make_text(2, {3000, 1800}, 60, 5, "R1"))));
}

TEST_F(ArtworkEditor, AWindowMovesTheRuledLayersAndLeavesNoPanelBehind)
{
    app.menu("Window/Rules");
    for (const int row : {17, 16, bottom_layer})
        click_panel_row(row);
    // The clicks go in pairs, a corner and its new place: the high corner comes in to (3400,
    // 2200), the low one to (1200, 1100).
    use("Window/Define", {{3500, 3000}, {3400, 2200}, {1000, 1000}, {1200, 1100}});
    // The new place for the low corner, which makes the shift (100, 0). The bottom layer, switched
    // off in the rules, stays where it is.
    use("Window/Move", {{1300, 1100}});
    app.menu("Window/Go !");
    EXPECT_EQ(app.mode_word(), "WINDOW:READY");
    EXPECT_EQ(layer(top_layer).back().points[0], (track_start + Point{100, 0}));
    EXPECT_EQ(layer(bottom_layer).back().points[0], (Point{2000, 1200}));

    app.menu("Enter/Add Pads");
    const QImage left_behind = app.picture();
    EXPECT_TRUE(left_behind == fresh_picture());
}

} // namespace
} // namespace tessel
