/*
 * Works the profile editor as a user would, through menus, clicks and keys sent by an AppDriver,
 * and checks what it shows and what it leaves in the job. The fixture starts a new job before each
 * test, but the test itself must call open() before it draws. Tests of drawing end with close(),
 * which hands back the job's live profile to compare with a list written out by hand.
 */
#include "database/job.h"
#include "editing/ui/view.h"
#include "editing/ui/view_commands.h"
#include "graphics/drawing.h"
#include "support/board_builder.h"
#include "support/ui/app_driver.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

constexpr Point a{1000, 1000};
constexpr Point b{3000, 1000};
constexpr Point c{3000, 2500};
constexpr Point d{1000, 2500};

Item drawn_track(int usage, std::vector<Point> points)
{
    return marked_new(make_track(usage, std::move(points)));
}

class ProfileEditor : public testing::Test {
protected:
    ProfileEditor() { app.menu("File/New Job"); }

    void open() { app.menu("Artwork/Define Profile"); }

    const ItemList& close()
    {
        app.menu("File/Close Profile");
        EXPECT_EQ(app.module(), "util2");
        return job().profile;
    }

    void click_all(const std::vector<Point>& points)
    {
        for (const Point point : points)
            app.click(point);
    }

    // The right click on the last point ends the line but not the command: the mode word is still
    // ADDLINE afterwards.
    void draw_line(const std::vector<Point>& points)
    {
        app.menu("Outline/Add Line");
        click_all(points);
        app.right_click(points.back());
    }

    AppDriver app;
};

TEST_F(ProfileEditor, FourSidesInMixedDirectionsComeBackAsOneChain)
{
    open();
    // Three of the four sides run against the chain, and they are out of order. They come back
    // turned and sorted, so {c, b} is expected as {b, c} right after {a, b}. The lone point makes
    // no line and must leave no item.
    for (const std::vector<Point>& side : {std::vector{a, b}, {d, c}, {a, d}, {c, b}, {{2000, 2000}}})
        draw_line(side);
    EXPECT_EQ(app.mode_word(), "PROFILE:ADDLINE");
    EXPECT_TRUE(app.menu_checked("Outline/Add Line"));
    EXPECT_EQ(app.colour_at({2000, 1000}), (Rgb{0, 255, 255}));

    EXPECT_EQ(close(), (ItemList{drawn_track(0, {a, b}), drawn_track(0, {b, c}), drawn_track(0, {c, d}),
                                 drawn_track(0, {d, a})}));
}

TEST_F(ProfileEditor, TheUsageDecidesWhereLinesGoAndWhatIsPicked)
{
    open();
    app.menu("Outline/Add Line");
    // No right click ends this line, so the click on c carries on from b. The change of usage
    // splits it there: {a, b} keeps usage 0 and {b, c} is keep-out.
    click_all({a, b});
    app.choose("Usage", "Keep Out");
    EXPECT_EQ(app.mode_word(), "  KO  :ADDLINE");
    app.click(c);

    app.menu("Outline/Delete Line");
    const int bells = graf_bell_count();
    // The point lies on {a, b}, but the usage is still Keep Out, so nothing is picked: one bell,
    // and both lines remain.
    app.click({2000, 1000});
    EXPECT_EQ(graf_bell_count(), bells + 1);
    EXPECT_EQ(close(), (ItemList{drawn_track(0, {a, b}), drawn_track(profile_keepout_index, {b, c})}));
}

TEST_F(ProfileEditor, LinesArcsAndCirclesAreAmended)
{
    open();
    draw_line({a, b, c});
    app.menu("Outline/Add Point");
    click_all({{2000, 1000}, {2000, 500}});
    app.menu("Outline/Move Point");
    click_all({{2000, 500}, {2500, 500}});
    app.menu("Outline/Delete Point");
    app.click(a);
    app.menu("Outline/Adjust Arc");
    // Picks the side from b to c and pulls it 400 along x. The expected 310 is the height of a
    // quarter circle over that side of 1500 (1061 - 750), and it stands at index 1 because the
    // side starts at the second vertex.
    app.click({3000, 1800});
    app.right_click({3400, 1800});

    app.menu("Outline/Add Circle");
    // Each pair is a centre and a point on the rim, so 300 by 400 gives the radius 500. The second
    // circle is later deleted by its rim at (500, 700).
    click_all({{1500, 2000}, {1800, 2400}, {500, 500}, {700, 500}});
    app.menu("Outline/Delete Line");
    app.click({500, 700});
    app.menu("Outline/Add Arc");
    // The doubled first click must not leave a doubled vertex. (1000, 3200) bends the first side
    // by 200, and the second stays straight.
    click_all({{500, 3000}, {500, 3000}, {1500, 3000}, {1000, 3200}, {2500, 3000}});
    app.right_click({2000, 3300});

    EXPECT_EQ(
        close(),
        (ItemList{marked_new(make_arc_track(0, {{2500, 500}, b, c}, {0, -310, 0})),
                  marked_new(make_circle(0, {1500, 2000}, 500)),
                  marked_new(make_arc_track(0, {{500, 3000}, {1500, 3000}, {2500, 3000}}, {200, 0, 0}))}));
}

TEST_F(ProfileEditor, ABandLeavesNothingBehindAcrossAZoomAndAResize)
{
    open();
    app.menu("Outline/Add Circle");
    app.click({2000, 2000});
    app.move_to({2300, 2100});
    app.key(Qt::Key_G);
    app.key(Qt::Key_F1);
    app.move_to({2400, 2200});
    app.run([&] { app.front_window().resize(app.front_window().size() - QSize{40, 30}); });
    app.move_to({2200, 2300});
    app.right_click({2200, 2200});

    // Taken before the full redraw, so any trace of the band would make the two pictures differ.
    const QImage after_band = app.picture();
    app.run(view_redraw);
    EXPECT_EQ(view_zoom(), 5);
    EXPECT_EQ(after_band, app.picture());
}

TEST_F(ProfileEditor, ViewCommands)
{
    open();
    draw_line({a, b, c});
    app.menu("View/Zoom In");
    for (const int zoom : {6, 8, 10}) {
        app.right_click(b);
        EXPECT_EQ(view_zoom(), zoom);
    }
    EXPECT_EQ(app.mode_word(), "");

    app.menu("View/Full");
    EXPECT_TRUE(view_in_window(a) && view_in_window(c));
    app.menu("View/Pan");
    app.click(c);
    EXPECT_LE(std::abs(view_viewport().visible().centre().x - c.x), 50);

    app.menu("View/Zoom Out");
    for (int click = 0; click < 3; ++click)
        app.right_click(c);
    EXPECT_TRUE(view_in_window(world_box.low) && view_in_window(world_box.high));

    const SavedView left_at = view_current();
    close();
    open();
    EXPECT_EQ(view_current(), left_at);
}

TEST_F(ProfileEditor, GridCommands)
{
    open();
    app.menu("Grid/User Defined");
    app.check("Inches");
    app.fill("X Pitch", "0");
    app.press("OK");
    EXPECT_TRUE(app.shows("Pitch value must be > 0"));
    app.fill("X Pitch", "0.4");
    app.press("OK");
    EXPECT_EQ(app.pane(Pane::grid_info), "Grid : 0.400 by 0.100 IN");
    EXPECT_TRUE(app.menu_checked("Grid/User Defined") && app.menu_checked("Grid/On/Off"));

    app.menu("Grid/Set Origin");
    app.click({1030, 980});
    app.menu("Grid/Measure Distances");
    // Both clicks snap to the 400 by 100 grid about (1000, 1000) and become (1000, 1000) and
    // (1400, 500). The raw clicks lie 0.300 and -0.510 apart.
    click_all({{1050, 1000}, {1350, 490}});
    EXPECT_EQ(app.prompt(), "DX  0.400  DY -0.500 (in)");
    EXPECT_EQ(app.colour_at({1400, 1100}), (Rgb{0, 255, 0}));
}

TEST_F(ProfileEditor, PartPadsShowOnRequest)
{
    BoardBuilder{}.profile(a, c).part("R1", "AXIAL", {2000, 2000}).open();
    job_parameters().layer_colours[drilled_layer].colour = graf_inq_screen().named.white;
    job_parameters().display.part_pads = false;
    open();
    const QImage bare = app.picture();
    app.menu("View/Part Pads");
    EXPECT_NE(app.picture(), bare);
    close();
    EXPECT_TRUE(job_parameters().display.part_pads);
}

TEST_F(ProfileEditor, PartPadsShowInAJobThatNoEditorHasColouredYet)
{
    BoardBuilder{}.profile(a, c).part("R1", "AXIAL", {2000, 2000}).open();
    // Every layer colour is cleared, yet the pads must still show.
    job_parameters().layer_colours = {};
    job_parameters().display.part_pads = false;
    open();
    const QImage bare = app.picture();
    app.menu("View/Part Pads");
    EXPECT_NE(app.picture(), bare);
}

} // namespace
} // namespace tessel
