/*
 * Writes text to a screen of 80 by 25 cells and reads it back as row strings or as a picture. The
 * fixture turns text mode on before each test, and the last test goes back to graphics to see the
 * pointer's coordinates change from cells to pixels.
 */
#include "graphics/text_screen.h"

#include "graphics/text_sink.h"
#include "support/ui/offscreen_test.h"

namespace tessel {
namespace {

class TextScreenTest : public OffscreenTest {
protected:
    void SetUp() override
    {
        OffscreenTest::SetUp();
        vdu_text_on();
    }

    static QImage shown()
    {
        vdu_pump_messages();
        return graf_image();
    }
};

TEST_F(TextScreenTest, TextWrapsAtTheLastColumnAndScrollsAtTheLastRow)
{
    vdu_set_cursor(78, 23);
    // "ab" fills row 23 and "cd" wraps to row 24, where C overwrites c after the return; the
    // newline then moves the rows up one.
    ui_printf("%s\rC\n%d", "abcd", 7);
    EXPECT_EQ(vdu_row_text(22), std::string(78, ' ') + "ab");
    EXPECT_EQ(vdu_row_text(23), "Cd");
    EXPECT_EQ(vdu_row_text(24), "7");
}

TEST_F(TextScreenTest, ABlockScrollsWithinItself)
{
    ui_write("aaa\nbbb\nccc\nddd");
    // Only columns 0 and 1 of rows 1 and 2 move: bbb becomes ccb, and ccc becomes two blanks and
    // c.
    vdu_scroll_up(0, 1, 2, 2);
    EXPECT_EQ(vdu_row_text(0) + vdu_row_text(1) + vdu_row_text(2) + vdu_row_text(3), "aaaccb  cddd");
    // Width 999 runs to the right edge; row 1 takes aa from row 0 and becomes caa.
    vdu_scroll_down(1, 0, 999, 2);
    EXPECT_EQ(vdu_row_text(0) + vdu_row_text(1), "acaa");
}

TEST_F(TextScreenTest, ClearedTextLeavesAWhitePage)
{
    const QImage empty = shown();
    EXPECT_EQ(colour_at({0, 0}), (Rgb{255, 255, 255}));
    ui_write("WW");
    EXPECT_NE(shown(), empty);
    vdu_cursor_left();
    vdu_cursor_left();
    vdu_clear_eol();
    EXPECT_EQ(shown(), empty);
}

TEST_F(TextScreenTest, ThePointerIsReadInCellsUntilGraphicsModeIsBack)
{
    const std::pair<Point, Point> cases[] = {
        {{-5, 5}, {0, 0}}, {vdu_cell_to_pixel({3, 2}), {3, 2}}, {{9999, 9999}, {79, 24}}};
    for (const auto& [pixel, cell] : cases) {
        vdu_queue_mouse(0, pixel);
        EXPECT_EQ(vdu_read_pointer().at, cell);
    }
    graf_mode_on();
    EXPECT_FALSE(vdu_is_text());
    vdu_queue_mouse(0, {5, 5});
    EXPECT_EQ(vdu_read_pointer().at, (Point{5, 94}));
}

} // namespace
} // namespace tessel
