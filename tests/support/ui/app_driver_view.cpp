// The driver's pointer and keyboard, and its look at the view's picture.
#include "support/ui/app_driver.h"

#include "editing/ui/view.h"
#include "graphics/screen_image.h"
#include "platform/ui/qt_text.h"
#include "shell/view.h"
#include "support/ui/widget_search.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QtTest/qtestkeyboard.h>

#include <utility>

namespace tessel {
namespace {

QPoint image_position(Point pixel)
{
    const QPoint position{pixel.x, graf_image().height() - 1 - pixel.y};
    if (!graf_image().rect().contains(position))
        throw DriverError{"Pixel " + std::to_string(pixel.x) + ", " + std::to_string(pixel.y) +
                          " is out of sight"};
    return position;
}

/// The pixel that reads back nearest to a board position, which rounding may put beside the one that shows
/// it.
Point pixel_aimed_at(Point board)
{
    const Point shown = view_to_screen(board);
    const Point next = shown + Point{1, 1};
    const Point miss = view_px_to_world(shown) - board;
    const Point next_miss = view_px_to_world(next) - board;
    return {std::abs(next_miss.x) < std::abs(miss.x) ? next.x : shown.x,
            std::abs(next_miss.y) < std::abs(miss.y) ? next.y : shown.y};
}

QWidget* keyboard_holder(QWidget& window)
{
    return window.focusWidget() ? window.focusWidget() : &window;
}

} // namespace

void AppDriver::send_pointer(QEvent::Type type, Point pixel, Qt::MouseButton button)
{
    CTessel2View& view = ui_active_view();
    if (&usable_window() != view.window())
        throw DriverError{in_quotes(from_qt(front_window().windowTitle())) + " is in front of the view"};
    image_position(pixel);

    act([=, &view] {
        const bool pressed = type == QEvent::MouseButtonPress;
        if (pressed)
            view.setFocus();
        const QPointF at = view.widget_position(pixel);
        const QPointF in_window = view.mapTo(view.window(), at);
        const Qt::MouseButton held = pressed ? button : Qt::NoButton;
        QMouseEvent event{type, at, in_window, view.mapToGlobal(at), button, held, {}};
        QCoreApplication::sendEvent(&view, &event);
    });
}

void AppDriver::move_to_pixel(Point pixel)
{
    send_pointer(QEvent::MouseMove, pixel, Qt::NoButton);
}

void AppDriver::click_pixel(Point pixel, Qt::MouseButton button)
{
    move_to_pixel(pixel);
    // A box that came up while the move was handled, as at the end of a run going on meanwhile, is modal:
    // it keeps the press from the view, just as it would a user's.
    if (exit_code() || &front_window() != ui_active_view().window())
        return;
    send_pointer(QEvent::MouseButtonPress, pixel, button);
    // A dialog that the press has opened takes the release.
    if (!exit_code() && &front_window() == ui_active_view().window())
        send_pointer(QEvent::MouseButtonRelease, pixel, button);
}

void AppDriver::move_to(Point board)
{
    move_to_pixel(pixel_aimed_at(board));
}

void AppDriver::click(Point board, Qt::MouseButton button)
{
    click_pixel(pixel_aimed_at(board), button);
}

void AppDriver::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    act([=, window = &usable_window()] { QTest::keyClick(keyboard_holder(*window), key, modifiers); });
}

void AppDriver::type(std::string_view text)
{
    for (const char character : text) {
        if (character == '\n') {
            key(Qt::Key_Return);
            continue;
        }
        act([=, window = &usable_window()] {
            const QChar letter = QChar::fromLatin1(character);
            QTest::sendKeyEvent(QTest::Click, keyboard_holder(*window), Qt::Key(letter.toUpper().unicode()),
                                QString{letter}, {});
        });
    }
}

void AppDriver::type_behind_next(std::string_view text)
{
    typed_behind_ += text;
}

void AppDriver::post_keys_behind()
{
    // Sent to where the keyboard is now, as the window system would have sent them when they were typed.
    QWidget* receiver = QApplication::focusWidget() ? QApplication::focusWidget() : &front_window();
    for (const char character : std::exchange(typed_behind_, {})) {
        const QChar letter = QChar::fromLatin1(character);
        const Qt::Key key = character == '\n'     ? Qt::Key_Return
                            : character == '\x1b' ? Qt::Key_Escape
                                                  : Qt::Key(letter.toUpper().unicode());
        const QString text = character == '\n' ? QString{"\r"} : QString{letter};
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(receiver, new QKeyEvent{type, key, Qt::NoModifier, text});
    }
}

QImage AppDriver::picture() const
{
    return graf_image().copy();
}

Rgb AppDriver::colour_at_pixel(Point pixel) const
{
    const QRgb colour = graf_image().pixel(image_position(pixel));
    return {std::uint8_t(qRed(colour)), std::uint8_t(qGreen(colour)), std::uint8_t(qBlue(colour))};
}

Rgb AppDriver::colour_at(Point board) const
{
    return colour_at_pixel(view_to_screen(board));
}

} // namespace tessel
