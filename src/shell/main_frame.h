// The one main window, with the menu bar, the toolbar, the two status bars and the view.
#pragma once

#include "shell/command_hooks.h"
#include "shell/menus.h"

#include <QMainWindow>
#include <QPointer>

#include <optional>

namespace tessel {

class CTessel2View;
class StatusBars;

class CMainFrame : public QMainWindow {
public:
    CMainFrame();
    ~CMainFrame() override;

    CTessel2View& view() { return *view_; }
    StatusBars& status_bars() { return *status_bars_; }
    QToolBar& toolbar() { return *toolbar_; }

    void load_menu(MenuId menu);
    void load_toolbar(ToolbarId toolbar);

    /// While a target is set and alive, the close box closes it in place of the running module.
    void SetCloseTarget(QWidget* target);

protected:
    bool event(QEvent* event) override;

    /// The window never closes by itself: the running module is asked to end, and saves its work.
    void closeEvent(QCloseEvent* event) override;

private:
    void add_toolbar();
    void add_view_and_status_bars();
    void add_accelerators();
    void hook_bar_toggle(Command command, QWidget* bar);

    QToolBar* toolbar_ = nullptr;
    StatusBars* status_bars_ = nullptr;
    CTessel2View* view_ = nullptr;
    std::optional<MenuId> menu_;
    std::optional<ToolbarId> toolbar_id_;
    QPointer<QWidget> close_target_;
    CommandHooks hooks_;
};

/// Made, but not shown, on first use.
CMainFrame& ui_main_frame();

/// Destroys the frame and forgets the mode and the commands of the run that it served.
void ui_destroy_main_frame();

} // namespace tessel
