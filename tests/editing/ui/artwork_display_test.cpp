// The shared artwork display and the shared modes, in the smallest editor that can show them.
#include "database/checkout.h"
#include "database/job.h"
#include "editing/ui/artwork_display.h"
#include "editing/ui/colour_dialogs.h"
#include "editing/ui/grid_display.h"
#include "editing/ui/item_drawing.h"
#include "editing/ui/item_editing.h"
#include "editing/ui/region_modes.h"
#include "editing/ui/shape_modes.h"
#include "editing/ui/view.h"
#include "graphics/printing.h"
#include "shell/command_queue.h"
#include "shell/module_screen.h"
#include "shell/view.h"
#include "support/board_builder.h"
#include "support/ui/app_driver.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace tessel {
namespace {

constexpr int first_layer_block = 5;
constexpr int top_block = first_layer_block + top_layer;
constexpr Rgb black{};

// Runs a small editor whose one command calls whatever mode_ holds. A test opens a board first,
// then starts modes and clicks in board coordinates; app is empty until open has run.
class ArtworkDisplay : public testing::Test {
protected:
    void open(const BoardBuilder& board)
    {
        // This callback is the program that the driver runs. It holds board by reference, often to
        // a temporary of the caller, so the board has to be used before emplace returns.
        app.emplace([this, &board] {
            board.open();
            data_set_blocks() = {.first_layer = first_layer_block, .routes = 21, .profile = 4};
            job_checkout_layers(first_layer_block);
            job_checkout_profile(data_set_blocks().profile);
            ui_active_view().SetLinesAtWidth(true);
            const EditorScope editor{artwork_display_setup()};
            view_init_artwork();
            // mode_ is looked up when the command arrives, not when the table is built, so start
            // can swap it later.
            run_editor({{Command::group_amend, {}, [this] { return mode_(); }}});
        });
    }

    /// Ends the running mode and starts this one.
    void start(std::function<Command()> mode)
    {
        // A command that is not in the table ends the mode. The mode has to have returned before
        // the assignment below, which destroys the callable it was started from.
        app->run([] { mod_post_command(Command::about); });
        mode_ = std::move(mode);
        app->run([] { mod_post_command(Command::group_amend); });
    }

    void show(const SavedView& view)
    {
        app->run([&] {
            view_set_current(view);
            view_redraw();
        });
    }

    static Rgb layer_colour(int layer) { return graf_inq_rgb(job_parameters().layer_colours[layer].colour); }

    static BoardBuilder board()
    {
        BoardBuilder builder;
        builder.profile({1000, 1000}, {3000, 2500});
        builder.parameters().grid_mode = GridMode::fixed_tenth_inch;
        return builder;
    }

private:
    // Declared before app so that it is destroyed after it, as the editor inside app calls through
    // it.
    std::function<Command()> mode_;

protected:
    std::optional<AppDriver> app;
};

TEST_F(ArtworkDisplay, ShapesShowWhoseCentresAndEndsAreOutOfSight)
{
    open(board()
             .item(top_layer, make_circle(11, {2000, 2000}, 900))
             .item(bottom_layer, make_arc_track(11, {{1000, 2000}, {3000, 2000}}, {800, 0}))
             .item(drilled_layer, make_pad(ItemKind::round_pad, 1, {1930, 2750})));
    // The view starts at x 1950 and y 2740, so the circle's centre, both ends of the arc and the
    // pad's centre lie outside it. Inside are the tops of the curves, at 2000 + 900 and 2000 +
    // 800, and the right part of the pad.
    show({{1950, 2740}, 8});
    EXPECT_EQ(app->colour_at({2000, 2900}), layer_colour(top_layer));
    EXPECT_EQ(app->colour_at({2000, 2800}), layer_colour(bottom_layer));
    EXPECT_EQ(app->colour_at({1955, 2750}), layer_colour(drilled_layer));
    EXPECT_EQ(app->colour_at({2000, 2850}), black);
}

TEST_F(ArtworkDisplay, PadsHaveTheirShapes)
{
    open(board()
             .item(top_layer, make_pad(ItemKind::round_finger_vertical, 1, {100, 100}))
             .item(top_layer, make_pad(ItemKind::square_finger_horizontal, 1, {200, 100}))
             .item(top_layer, make_pad(ItemKind::square_pad, 1, {300, 100})));
    show({{0, 0}, 8});
    // Corners tell the shapes apart: (238, 111) is 38 along and 11 across the square finger and is
    // filled, while (111, 139), at much the same place on the round one, is black.
    for (const Point inside : {Point{100, 138}, {111, 100}, {238, 111}, {328, 128}})
        EXPECT_EQ(app->colour_at(inside), layer_colour(top_layer)) << inside.x;
    for (const Point outside : {Point{111, 139}, {115, 100}, {200, 115}, {333, 100}})
        EXPECT_EQ(app->colour_at(outside), black) << outside.x;
}

TEST_F(ArtworkDisplay, MovingATrackLeavesACrossingLayerWhole)
{
    open(board()
             .track(top_layer, {{1500, 1500}, {2500, 1500}})
             .track(bottom_layer, {{2000, 1200}, {2000, 2000}}));
    start([] { return move_point_mode({entry_into(top_block), ""}); });
    app->click({2500, 1500});
    // On the way the dragged segment crosses the other track at x 2000, where erasing it could
    // leave a gap.
    app->move_to({2600, 1900});
    app->click({1500, 2200});

    EXPECT_EQ(items(top_block)[0].points[1], (Point{1500, 2200}));
    const QImage edited = app->picture();
    app->key(Qt::Key_F4);
    EXPECT_EQ(edited, app->picture());
}

TEST_F(ArtworkDisplay, EntryStopsWithTheBellWhenATrackIsFull)
{
    open(board());
    start([] { return rb_enter_polyline(entry_into(top_block)); });
    const int bells = graf_bell_count();
    // One click more than a track can hold. x alternates between 1500 and 1600 so that no two
    // clicks in a row coincide. The extra click rings the bell, and the full track is kept.
    for (int click = 0; click <= max_item_points; ++click)
        app->click({1500 + click % 2 * 100, 1500});
    EXPECT_EQ(graf_bell_count(), bells + 1);
    EXPECT_EQ(items(top_block).at(0).point_count(), max_item_points);
    EXPECT_EQ(app->prompt(), "Select line start position");
}

TEST_F(ArtworkDisplay, ClicksOutsideTheCoordinateSpaceLandOnItsNearerEdge)
{
    open(board());
    start([] { return rb_enter_polyline(entry_into(top_block)); });
    show({{-2000, -2000}, min_zoom});
    app->click({34000, 34000});
    app->click({-1000, -1000});
    // Both points are held within 0 to 32750. The line is already stored although the entry has
    // not been ended.
    EXPECT_EQ(items(top_block).at(0).points, (std::vector<Point>{{32750, 32750}, {0, 0}}));
}

TEST_F(ArtworkDisplay, TextsAreAddedTurnedMovedAndDeleted)
{
    open(board());
    const EntryTarget texts = entry_into(top_block, 3);
    start([&] { return rb_enter_text(texts, 80); });
    app->type("Rev A\n");
    // The one typed text is placed twice. The first copy is then turned once and moved to (2500,
    // 2000); the second is deleted.
    app->click({1500, 1500});
    app->click({1500, 2000});
    start([&] { return rotate_text_mode(texts); });
    app->click({1500, 1500});
    start([&] { return move_text_mode(texts); });
    app->click({1500, 1500});
    app->click({2500, 2000});
    start([&] { return delete_text_mode(texts); });
    app->click({1500, 2000});
    EXPECT_EQ(items(top_block), (ItemList{marked_new(make_text(3, {2500, 2000}, 80, 1, "Rev A"))}));
}

TEST_F(ArtworkDisplay, ARegionIsFramedAndItsTargetPlaced)
{
    open(board());
    start([] {
        view_region_init();
        view_region_hide_all();
        view_set_region({{1500, 1500}, {1700, 1700}});
        return view_region_define();
    });
    // This takes hold of the corner at (1700, 1700) while (1500, 1500) stays put. Dropping it at x
    // 1200 crosses the fixed corner, so the box comes back with its low and high x in order.
    app->click({1700, 1700});
    app->click({1200, 2000});
    EXPECT_EQ(view_region(), (Box{{1200, 1500}, {1500, 2000}}));

    start([] { return view_region_place(Command::window_rotate); });
    app->click({2000, 2000});
    // The region is 300 by 500, so once turned it takes up 500 by 300. The click gives the
    // target's low x and high y.
    EXPECT_EQ(view_target().box, (Box{{2000, 1700}, {2500, 2000}}));
    EXPECT_EQ(view_region_command(), Command::window_rotate);

    start(wait_for_command);
    app->key(Qt::Key_F4);
    // x 1200 is the region's left edge, and x 2500 the target's right edge.
    EXPECT_EQ(app->colour_at({1200, 1800}), graf_inq_rgb(mod_colours().yellow));
    EXPECT_EQ(app->colour_at({2500, 1800}), graf_inq_rgb(mod_colours().red));
}

TEST_F(ArtworkDisplay, ATemporaryGridLeavesTheJobsOwnAlone)
{
    open(board());
    // A copy, so that a change made in place by the push or the pop would show in the last check.
    const JobParameters before = job_parameters();
    app->run([] { grid_push_fixed(25); });
    EXPECT_EQ(app->pane(Pane::grid_info), "Grid : 0.025 IN");
    app->run(grid_pop_fixed);
    EXPECT_EQ(app->pane(Pane::grid_info), "Grid : 0.100 IN");
    EXPECT_EQ(job_parameters(), before);
}

TEST_F(ArtworkDisplay, LayerPropertiesChangeOnlyOnOk)
{
    open(board());
    const LayerColours& offered = graf_inq_screen().layer_colours;
    // Cancel goes first because it has to leave the starting state as it was, while OK changes it
    // for good.
    for (const bool accepted : {false, true}) {
        start(at_once(col_edit_layer_colours));
        app->press("None Visible");
        app->check("Layer 2 Visible");
        app->press("Layer 1 Colour");
        EXPECT_EQ(app->dialog(), "Select Colour for Layer 1");
        app->press("Colour 9");
        // This OK closes only the colour dialog. The choice still depends on the answer to the
        // outer one, pressed next.
        app->press("OK");
        app->press(accepted ? "OK" : "Cancel");

        EXPECT_EQ(block_colour(top_block), offered[accepted ? 9 : top_layer]);
        EXPECT_EQ(view_visibility().layers[top_layer], !accepted);
        EXPECT_TRUE(view_visibility().layers[bottom_layer]);
    }
}

TEST_F(ArtworkDisplay, APageShowsTheLayersOrTheDrillSymbols)
{
    open(board().item(drilled_layer, make_pad(ItemKind::round_pad, 1, {100, 100})));
    // Prints onto a fresh page for one pixel, so a changed option shows at the next call. The
    // painter ends with the callback, before the pixel is read.
    const auto is_inked = [&](Point at) {
        QImage page{200, 200, QImage::Format_RGB32};
        page.fill(Qt::white);
        app->run([&] {
            QPainter painter{&page};
            graf_begin_print(painter, {});
        });
        return page.pixelColor(at.x, at.y) == Qt::black;
    };
    ArtworkPrintSettings& options = job_parameters().artwork_print;
    EXPECT_TRUE(is_inked({100, 100}) && is_inked({116, 116}));
    options.drill_holes = true;
    // The hole blanks the middle but leaves the ring, as (116, 116) lies about 23 from the centre.
    EXPECT_TRUE(!is_inked({100, 100}) && is_inked({116, 116}));
    options.drill_sheet = true;
    // The symbol that replaces the pad has ink 25 to the right of the centre but none at (116,
    // 116).
    EXPECT_TRUE(is_inked({125, 100}) && !is_inked({116, 116}));
}

} // namespace
} // namespace tessel
