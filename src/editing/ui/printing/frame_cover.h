// Gives the whole inside of the main frame to one widget for a while.
#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

namespace tessel {

/// While this lives, the frame's menus, bars, view and accelerators are out of reach, and its close box
/// closes `cover`, which must be a child of the frame.
class FrameCover : private QObject {
public:
    explicit FrameCover(QWidget& cover);
    ~FrameCover() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget& cover_;
    std::vector<QPointer<QWidget>> hidden_;
};

} // namespace tessel
