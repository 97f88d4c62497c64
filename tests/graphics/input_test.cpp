/*
 * Feeds made-up mouse and key input to the vdu queues and checks what the read calls give back,
 * with and without a rubber band on the screen. Reading the pointer drives a band: it redraws the
 * line and runs the move callback. Input has to be queued before the read that should see it.
 */
#include "graphics/input.h"

#include "graphics/rubber_band.h"
#include "support/ui/offscreen_test.h"

#include <stdexcept>

namespace tessel {
namespace {

class InputTest : public OffscreenTest {
protected:
    static void line_to_pointer(bool /*on*/, Point at)
    {
        graf_move({5, 5});
        graf_draw(at);
    }

    static void move_pointer(Point window_pixel)
    {
        vdu_queue_mouse(0, window_pixel);
        vdu_read_pointer();
    }
};

TEST_F(InputTest, AFullRingLosesItsOldestEntry)
{
    // Entries 1 to 20 go in and 2 comes out first, so each ring holds 19. Window row 0 is the top
    // of a screen 100 high, hence y 99.
    for (int i = 1; i <= 20; ++i) {
        vdu_queue_mouse(0, {i, 0});
        vdu_queue_key(i);
    }
    EXPECT_EQ(vdu_read_pointer().at, (Point{2, 99}));
    EXPECT_EQ(vdu_poll_key(), 2);
}

TEST_F(InputTest, KeysAndWakingEndAPointerWaitWithTheMouseAtRest)
{
    std::string heard;
    // Three reads leave just two characters, so the callback does not run for the first.
    const RubberBandScope band({}, 0, [&](Point) { heard += char(vdu_poll_key()); });
    EXPECT_EQ(vdu_read_pointer().at, (Point{50, 49}));
    type_ahead("ab");
    vdu_read_pointer();
    vdu_read_pointer();
    EXPECT_EQ(heard, "ab");
    vdu_wake();
    EXPECT_EQ(vdu_read_pointer().buttons, 0);
}

TEST_F(InputTest, FlushedKeysNeitherEndAPointerWaitNorReachAKeyRead)
{
    type_ahead("nny");
    EXPECT_EQ(vdu_read_pointer().buttons, 0);
    vdu_flush_keys();
    EXPECT_EQ(vdu_poll_key(), key_none);
    vdu_queue_mouse(button_left, {7, 7});
    EXPECT_EQ(vdu_read_pointer().buttons, button_left);
    type_ahead("j");
    EXPECT_EQ(vdu_read_key(), 'j');
}

TEST_F(InputTest, ClicksOnReleaseAddUpTheirButtons)
{
    // The first release reports both buttons at its own point; the second adds no click.
    vdu_set_click_on_release(true);
    vdu_button_down(button_left, {1, 1});
    vdu_button_down(button_right, {2, 2});
    vdu_button_up({3, 3});
    vdu_button_up({4, 4});
    const PointerEvent click = vdu_wait_pointer();
    EXPECT_EQ(click.at, (Point{3, 3}));
    EXPECT_EQ(click.buttons, button_left | button_right);
    EXPECT_EQ(vdu_wait_pointer().buttons, 0);
}

TEST_F(InputTest, ABandLeavesNoTraceAcrossMovesResizingAndAnInnerBand)
{
    graf_set_redraw([&] {
        graf_select_colour(colours.yellow);
        graf_set_width(9);
        graf_move({0, 40});
        graf_draw({200, 60});
    });
    graf_set_size(150, 120);
    graf_repaint();
    const QImage clean = graf_image();
    graf_set_size(100, 100);
    graf_repaint();

    graf_set_clip({{0, 0}, {100, 100}});
    // The callback leaves a tiny clip and a wide pen behind, which must not change the pixels that
    // erasing the band covers.
    rb_begin(line_to_pointer, colours.green, [](Point) {
        graf_set_clip({{1, 1}, {2, 2}}), graf_set_width(5);
    });
    vdu_read_pointer();
    move_pointer({90, 10});
    graf_set_size(150, 120);
    // At height 120, window row 114 is y 5, so the band runs level from {5, 5} through {130, 5}.
    move_pointer({140, 114});
    EXPECT_EQ(colour_at({130, 5}), (Rgb{0, 255, 0}));
    {
        // An inner band hides the outer one until it ends.
        const RubberBandScope inner;
        EXPECT_EQ(graf_image(), clean);
    }
    EXPECT_NE(graf_image(), clean);
    rb_end();
    EXPECT_EQ(graf_image(), clean);
    EXPECT_FALSE(graf_inq_screen().state.exclusive_or);
}

TEST_F(InputTest, AMoveCallbackMayReplaceItsBandAndThrow)
{
    const QImage clean = graf_image();
    const auto track = [&] {
        // The callback replaces the band it was called from and then throws; the scope must still
        // wipe the red one while unwinding.
        const RubberBandScope band(line_to_pointer, colours.green, [&](Point) {
            rb_end();
            rb_begin(line_to_pointer, colours.red, {});
            throw std::runtime_error("leaving the module");
        });
        vdu_read_pointer();
        move_pointer({70, 20});
    };
    EXPECT_THROW(track(), std::runtime_error);
    EXPECT_EQ(graf_image(), clean);
    EXPECT_FALSE(graf_inq_screen().state.exclusive_or);
}

} // namespace
} // namespace tessel
