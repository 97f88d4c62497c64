// The widget that shows the drawing layer's picture and feeds the input rings. The view derives from it.
#pragma once

#include "geometry/point.h"
#include "graphics/keys.h"

#include <QPointF>
#include <QWidget>

class QKeyEvent;

namespace tessel {

/// The code that a key press delivers to the key ring; `key_none` for one that the suite doesn't use.
KeyCode vdu_translate_key(const QKeyEvent& event);

/// There is one picture, so there is one canvas at a time: the newest is the drawing window.
class Canvas : public QWidget {
public:
    explicit Canvas(QWidget* parent = nullptr);
    ~Canvas() override;

    /// The place in the widget, in Qt's scaled units, of the middle of a pixel in drawing coordinates.
    QPointF widget_position(Point pixel) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    /// Keeps Tab for the running module.
    bool focusNextPrevChild(bool next) override;

private:
    void fit_picture();
    Point window_pixel(const QMouseEvent& event) const;
};

} // namespace tessel
