// The bars of fields and buttons that modules dock on the main frame.
#pragma once

#include <QToolBar>

namespace tessel {

/// Docks itself when it is made and leaves the frame when it is destroyed. A module derives its
/// bar from it, fills it with `addWidget`, and normally holds it as a local or a member. Its
/// buttons reach the module through `mod_post_command`.
class ControlBar : public QToolBar {
public:
    /// Each bar gets a row, or at the sides a column, of its own.
    explicit ControlBar(const QString& title, Qt::ToolBarArea edge = Qt::TopToolBarArea);
    ~ControlBar() override;
};

/// Deletes the bars that were made with `new` and are still docked. The dispatcher calls it
/// between modules.
void ui_close_control_bars();

} // namespace tessel
