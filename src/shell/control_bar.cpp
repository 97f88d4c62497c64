#include "shell/control_bar.h"

#include "shell/main_frame.h"

namespace tessel {

ControlBar::ControlBar(const QString& title, Qt::ToolBarArea edge) : QToolBar(title, &ui_main_frame())
{
    // The fields are laid out for this one edge.
    setMovable(false);
    ui_main_frame().addToolBarBreak(edge);
    ui_main_frame().addToolBar(edge, this);
}

ControlBar::~ControlBar()
{
    // A field that loses the focus now must not call into the part of the bar that is gone.
    for (QObject* child : findChildren<QObject*>())
        child->blockSignals(true);

    // Otherwise every bar would leave its empty row in the frame's layout.
    if (auto* frame = qobject_cast<QMainWindow*>(parentWidget()))
        frame->removeToolBarBreak(this);
}

void ui_close_control_bars()
{
    for (QToolBar* bar : ui_main_frame().findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        delete dynamic_cast<ControlBar*>(bar);
}

} // namespace tessel
