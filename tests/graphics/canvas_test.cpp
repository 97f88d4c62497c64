/*
 * Checks the window that shows the drawing and collects input. Events are sent to it as Qt would
 * deliver them and then read back through the key and pointer queues. The later tests check that a
 * resize leads to one redraw, and that the screen font follows its setting.
 */
#include "graphics/canvas.h"

#include "graphics/device/screen_font.h"
#include "support/ui/offscreen_test.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tessel {
namespace {

class CanvasTest : public OffscreenTest {
protected:
    void SetUp() override
    {
        OffscreenTest::SetUp();
        canvas.resize(200, 120);
        canvas.show();
        vdu_pump_messages();
        // Showing the window may itself bring in events, so they are handled and dropped before a
        // test sends its own.
        vdu_reset_input();
    }

    void press(QPointF position, Qt::MouseButton button)
    {
        // As from the window system, where only the position in the window keeps its fraction.
        QMouseEvent event(QEvent::MouseButtonPress, position.toPoint(), position, position, button, button,
                          {});
        // The event is handled before this returns, so the click can be read at once.
        QApplication::sendEvent(&canvas, &event);
    }

    Canvas canvas;
};

TEST_F(CanvasTest, TranslatesKeys)
{
    // Combinations without a code, such as Alt with a letter or a character beyond ASCII, must
    // give key_none and not the code of the bare key.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        KeyCode code;
    } cases[] = {
        {Qt::Key_F3, Qt::ShiftModifier, "", 214},
        {Qt::Key_F3, Qt::ShiftModifier | Qt::ControlModifier, "", key_none},
        {Qt::Key_F10, {}, "", 196},
        {Qt::Key_Up, Qt::ControlModifier, "", 269},
        {Qt::Key_PageDown, Qt::KeypadModifier, "", 209},
        {Qt::Key_Delete, Qt::ShiftModifier, "\x7f", key_none},
        {Qt::Key_Tab, {}, "\t", key_tab},
        {Qt::Key_A, Qt::ShiftModifier, "A", 'A'},
        {Qt::Key_F, Qt::AltModifier, "f", key_none},
        {Qt::Key_Egrave, {}, QChar(200), key_none},
    };
    for (const auto& pressed : cases) {
        QKeyEvent event(QEvent::KeyPress, pressed.key, pressed.modifiers, pressed.text);
        QApplication::sendEvent(&canvas, &event);
        // Each press is read before the next is sent, so a code left in the queue would show up in
        // the following case.
        EXPECT_EQ(vdu_poll_key(), pressed.code) << pressed.key;
    }
}

TEST_F(CanvasTest, AClickLandsOnThePixelThatIsShownThereAlsoOutsideTheWindow)
{
    graf_select_colour(colours.red);
    graf_point({31, 17});
    const QPointF position = canvas.widget_position({31, 17});
    // Widget positions are in logical units, while the grabbed image has one pixel for each device
    // pixel.
    const QPointF shown = position * canvas.devicePixelRatioF();
    EXPECT_EQ(canvas.grab().toImage().pixelColor(int(shown.x()), int(shown.y())), Qt::red);

    press(position, Qt::RightButton);
    // Both clicks are made before either is read, so they have to be queued in order. The second
    // keeps its place outside the window and is not moved to the edge.
    press(canvas.widget_position({-1, -1}), Qt::LeftButton);
    const PointerEvent click = vdu_read_pointer();
    EXPECT_EQ(click.at, (Point{31, 17}));
    EXPECT_EQ(click.buttons, button_right);
    EXPECT_EQ(vdu_read_pointer().at, (Point{-1, -1}));
}

TEST_F(CanvasTest, ResizingRedrawsOnceButNotInsideAKeyPoll)
{
    int redraws = 0;
    graf_set_redraw([&] { ++redraws; });
    canvas.resize(300, 200);
    canvas.resize(310, 200);
    // A redraw here would run in the middle of whatever code is asking for a key. It has to wait
    // for the event loop, where the two resizes are then served by one redraw.
    vdu_poll_key();
    EXPECT_EQ(redraws, 0);
    QApplication::processEvents();
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(graf_inq_screen().width, 310 * canvas.devicePixelRatio());
}

TEST(ScreenFont, FollowsItsSettingAndSkipsEmptyFields)
{
    // Once the empty field is dropped, 700 is the third field and gives the weight, and the 1
    // after it gives italic. The height of -20 is taken without its sign and doubled by the scale.
    const QFont font = graf::font_from_fields(QString("-20,,0,700,1,0,49,Courier").split(','), 2.0);
    EXPECT_EQ(font.pixelSize(), 40);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_EQ(font.family(), "Courier");
}

} // namespace
} // namespace tessel
