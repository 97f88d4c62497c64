/*
 * Connects a Qt widget to the drawing layer in both directions. Change notices from the screen
 * device lead to update() and so to paintEvent, which copies the finished picture, while mouse and
 * key events are translated and passed to the vdu functions. The newest canvas owns the global
 * hooks, which its constructor installs and its destructor removes. Sizes and mouse positions are
 * converted between Qt's scaled units and device pixels with the pixel ratio.
 */
#include "graphics/canvas.h"

#include "graphics/device/screen_device.h"
#include "graphics/input.h"
#include "graphics/layer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QtMath>

namespace tessel {

using graf::layer;
using graf::screen_device;

namespace {

struct KeyMapEntry {
    Qt::Key key;
    KeyCode plain;
    KeyCode with_ctrl;
};

constexpr KeyMapEntry cursor_keys[] = {
    {Qt::Key_Up, key_up, key_ctrl_up},
    {Qt::Key_Down, key_down, key_ctrl_down},
    {Qt::Key_Left, key_left, key_ctrl_left},
    {Qt::Key_Right, key_right, key_ctrl_right},
    {Qt::Key_Home, key_home, key_ctrl_home},
    {Qt::Key_End, key_end, key_ctrl_end},
    {Qt::Key_PageUp, key_page_up, key_ctrl_page_up},
    {Qt::Key_PageDown, key_page_down, key_ctrl_page_down},
    {Qt::Key_Insert, key_insert, key_ctrl_insert},
    {Qt::Key_Delete, key_delete, key_ctrl_delete},
};

// Tells a dying canvas whether the global hooks are still its own.
const Canvas* drawing_window = nullptr;

KeyCode character_code(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace:
        return key_backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return key_tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return key_enter;
    case Qt::Key_Escape:
        return key_escape;
    default:
        // The codes above ASCII belong to the function and cursor keys.
        const QString text = event.text();
        // Takes just a single character up to '~'; dead keys, which yield no text, and accented
        // letters give key_none.
        return text.size() == 1 && text.front() <= '~' ? text.front().unicode() : key_none;
    }
}

} // namespace

KeyCode vdu_translate_key(const QKeyEvent& event)
{
    // Comes first, so that no Alt or Meta combination is mistaken for a plain key; keyPressEvent
    // hands these on to Qt.
    if (event.modifiers() & (Qt::AltModifier | Qt::MetaModifier))
        return key_none;
    const bool shift = event.modifiers().testFlag(Qt::ShiftModifier);
    const bool ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    if (event.key() >= Qt::Key_F1 && event.key() <= Qt::Key_F10) {
        // Relies on the codes from key_f1 on being consecutive, as Qt's are: F3 becomes key_f1 +
        // 2. Ctrl wins over Shift here, so Ctrl+Shift+F3 gives nothing.
        const KeyCode plain = key_f1 + event.key() - Qt::Key_F1;
        return ctrl ? key_none : shift ? key_shifted(plain) : plain;
    }
    for (const KeyMapEntry& row : cursor_keys) {
        // Returns even for a shifted key, so that a cursor key never reaches the character codes.
        if (row.key == event.key())
            return shift ? key_none : ctrl ? row.with_ctrl : row.plain;
    }
    return character_code(event);
}

namespace {

/// 0 for a button that the suite doesn't use.
int button_code(const QMouseEvent& event)
{
    return event.button() == Qt::LeftButton    ? button_left
           : event.button() == Qt::RightButton ? button_right
                                               : 0;
}

} // namespace

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{
    // Qt doesn't clear the background before painting, so paintEvent has to cover the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports movement only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Makes the right button arrive as ordinary press and release events.
    setContextMenuPolicy(Qt::PreventContextMenu);

    // Fires once control is back in the event loop, so many requests during one piece of drawing
    // end in a single repaint.
    auto* repaint_timer = new QTimer(this);
    repaint_timer->setSingleShot(true);
    connect(repaint_timer, &QTimer::timeout, this, graf::repaint_if_invalid);
    layer.schedule_repaint = [repaint_timer] {
        if (!repaint_timer->isActive())
            repaint_timer->start(0);
    };
    screen_device().set_change_listener([this] { update(); });
    drawing_window = this;
}

Canvas::~Canvas()
{
    // A newer canvas has already replaced the hooks, and clearing them here would cut it off.
    // Otherwise they must go now, since they hold this canvas and its timer.
    if (drawing_window != this)
        return;
    drawing_window = nullptr;
    layer.schedule_repaint = {};
    screen_device().set_change_listener({});
}

QPointF Canvas::widget_position(Point pixel) const
{
    // Drawing coordinates count y up from the bottom row, Qt counts down from the top. With a
    // height of 100 and a ratio of 2, pixel (0, 0) has its middle at (0.25, 49.75).
    return QPointF(pixel.x + 0.5, layer.screen.height - pixel.y - 0.5) / devicePixelRatioF();
}

Point Canvas::window_pixel(const QMouseEvent& event) const
{
    // A whole pixel that Qt has divided by a fractional ratio may come back a hair too small.
    constexpr double rounding_slack = 1e-6;
    // Qt rounds the position in the widget to whole scaled units, but not that in the window.
    const QPointF position = mapFrom(window(), event.scenePosition()) * devicePixelRatioF();
    // Here y still counts down from the top, unlike the pixel that widget_position takes. A
    // position of 2.9999999 gives pixel 3.
    return {qFloor(position.x() + rounding_slack), qFloor(position.y() + rounding_slack)};
}

void Canvas::fit_picture()
{
    const double ratio = devicePixelRatioF();
    // Rounded up so that the picture also covers a partly used last pixel: 801 units at ratio 1.25
    // make 1002 pixels.
    graf_set_size(qCeil(width() * ratio), qCeil(height() * ratio), ratio);
}

bool Canvas::event(QEvent* event)
{
    // A move to another screen can change the pixel ratio without a resize event.
    if (event->type() == QEvent::ScreenChangeInternal)
        fit_picture();
    return QWidget::event(event);
}

void Canvas::resizeEvent(QResizeEvent* /*event*/)
{
    fit_picture();
}

void Canvas::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QImage& picture = screen_device().picture();
    // Dividing by the ratio gives the target in scaled units, so that each picture pixel falls on
    // one device pixel.
    painter.drawImage(QRectF(QPointF{}, QSizeF(picture.size()) / screen_device().pixel_ratio()), picture);
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    vdu_queue_mouse(0, window_pixel(*event));
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    if (const int button = button_code(*event))
        vdu_button_down(button, window_pixel(*event));
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    // The release doesn't say which button it was. Unused buttons are filtered out as for the
    // press, so they send no release without a press.
    if (button_code(*event) != 0)
        vdu_button_up(window_pixel(*event));
}

void Canvas::keyPressEvent(QKeyEvent* event)
{
    if (const KeyCode key = vdu_translate_key(*event))
        vdu_queue_key(key);
    else
        QWidget::keyPressEvent(event);
}

bool Canvas::focusNextPrevChild(bool /*next*/)
{
    // On false Qt delivers Tab to keyPressEvent as a normal key instead of moving the focus.
    return false;
}

} // namespace tessel
