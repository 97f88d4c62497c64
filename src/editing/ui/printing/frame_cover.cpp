/*
 * Hides the main frame's visible children, turns off its shortcuts and lays one widget over the
 * whole interior, then undoes this on destruction. The constructor records what it hid, so widgets
 * that were hidden before stay hidden afterwards. In between, an event filter on the frame keeps
 * the cover at the frame's size.
 */
#include "editing/ui/printing/frame_cover.h"

#include "shell/main_frame.h"
#include "shell/view.h"

#include <QEvent>
#include <QShortcut>

namespace tessel {
namespace {

void enable_accelerators(bool enabled)
{
    // Direct children only: a shortcut that belongs to the cover keeps working.
    for (QShortcut* accelerator : ui_main_frame().findChildren<QShortcut*>(Qt::FindDirectChildrenOnly))
        accelerator->setEnabled(enabled);
}

} // namespace

FrameCover::FrameCover(QWidget& cover) : cover_(cover)
{
    CMainFrame& frame = ui_main_frame();
    // The cover is a child of the frame too, so it must still be hidden here, or it would be
    // recorded and shown again at the end.
    for (QWidget* child : frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A bar that has been dragged off the frame is a window, but unlike a report it gives commands.
        if (child->isVisible() && child->windowType() != Qt::Window && child->windowType() != Qt::Dialog) {
            hidden_.push_back(child);
            child->hide();
        }
    }
    enable_accelerators(false);
    frame.SetCloseTarget(&cover);
    frame.installEventFilter(this);
    cover.setGeometry(frame.rect());
    cover.show();
}

FrameCover::~FrameCover()
{
    cover_.hide();
    // A widget destroyed in the meantime has left a null pointer.
    for (const QPointer<QWidget>& child : hidden_) {
        if (child)
            child->show();
    }
    enable_accelerators(true);
    ui_main_frame().SetCloseTarget(nullptr);
    ui_active_view().setFocus();
}

bool FrameCover::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        cover_.setGeometry(ui_main_frame().rect());
    // False lets the frame handle the event as well.
    return false;
}

} // namespace tessel
