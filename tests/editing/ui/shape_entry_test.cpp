/*
 * Drives the entry of lines and circles in a bare editor and checks what ends up on the screen and
 * in the block. The view puts one thou on one pixel, so clicks and colour checks can be given in
 * pixels.
 */
#include "editing/ui/shape_entry.h"

#include "database/blocks.h"
#include "editing/ui/editor.h"
#include "editing/ui/view.h"
#include "shell/module_screen.h"
#include "support/ui/app_driver.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

constexpr int block = 5;
constexpr int panel_width = 100;
/// One pixel is one thou.
constexpr int unit_zoom = 7;

/// An editor with a panel at the right, whose only mode is `enter`.
class ShapeEntry : public testing::Test {
protected:
    void start(std::function<Command()> enter)
    {
        app = std::make_unique<AppDriver>([enter = std::move(enter)] {
            // The scope stays alive until enter returns. The redraw comes before enter, so the
            // panel's margin is set when the mode starts.
            const EditorScope editor{{.redraw =
                                          [] {
                                              mod_clear_view();
                                              mod_set_view_margins({.right = panel_width});
                                          },
                                      .view = datum_view_rules([] { return Point{}; })}};
            view_set_current({{}, unit_zoom});
            view_redraw();
            enter();
        });
    }

    std::unique_ptr<AppDriver> app;
};

TEST_F(ShapeEntry, EachLineIsDrawnInTheColourGivenWhenItBegins)
{
    bool second = false;
    // Reads second through a reference, so the switch below reaches the mode that is already
    // running.
    const auto colour = [&] {
        return second ? graf_inq_screen().named.yellow : graf_inq_screen().named.magenta;
    };
    start([&] {
        return rb_enter_polyline({.block = [] { return block; },
                                  .size_index = [] { return size_index_count + 3; },
                                  .colour = colour});
    });
    const auto line = [&](Point from, Point to) {
        app->click_pixel(from);
        app->click_pixel(to);
        app->click_pixel(to, Qt::RightButton);
    };
    line({100, 100}, {300, 100});
    second = true;
    line({100, 200}, {300, 200});

    ASSERT_EQ(items(block).size(), 2U);
    // The index given was size_index_count + 3, which wraps round to 3.
    EXPECT_EQ(items(block)[0].size_index, 3);
    EXPECT_EQ(app->colour_at_pixel({200, 100}), graf_inq_rgb(graf_inq_screen().named.magenta));
    EXPECT_EQ(app->colour_at_pixel({200, 200}), graf_inq_rgb(graf_inq_screen().named.yellow));
}

TEST_F(ShapeEntry, TheBandKeepsOutOfThePanel)
{
    start([] { return rb_enter_circle(entry_into(block)); });
    // On the grid that clicks snap to.
    constexpr int snap = 10;
    // The centre is 50 to 59 pixels inside the right edge, so a radius of 80 reaches 21 to 30
    // pixels into the panel. The pointer goes to the left, where it stays in view.
    const Point centre{(mod_view_rect().high.x - 50) / snap * snap, mod_view_rect().centre().y / snap * snap};
    const Point pointer = centre - Point{80, 0};
    app->click_pixel(centre);
    app->move_to_pixel(pointer);
    EXPECT_NE(app->colour_at_pixel(pointer), Rgb{});
    EXPECT_NE(app->colour_at_pixel(centre + Point{0, 80}), Rgb{});
    EXPECT_EQ(app->colour_at_pixel(centre + Point{80, 0}), Rgb{});
}

} // namespace
} // namespace tessel
