// The list editor's own frame, with its menu and the windows of the two lists.
#pragma once

#include "lists/editor/lists.h"
#include "lists/editor/ui/list_window.h"

#include <QMainWindow>

class QMdiArea;
class QMdiSubWindow;

namespace tessel::list_editor {

/// While it shows, its parent takes no input.
class CNetEditorWnd final : public QMainWindow {
public:
    CNetEditorWnd(Lists& lists, QWidget* parent);
    ~CNetEditorWnd() override;

    /// Shows the frame with the parts list in front.
    void open();
    bool exit_requested() const { return exit_requested_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QMdiSubWindow* add_list(ListWindow* list, QPoint place);
    void follow_activation(QMdiSubWindow* window);
    void add_menus();
    void add_window_menu();
    void add_command(QMenu* menu, const char* text, ListCommand command);
    void find_unused_pins();

    Lists& lists_;
    QMdiArea* area_;
    QMdiSubWindow* wiring_window_;
    QMdiSubWindow* parts_window_;
    ListWindow* active_list_ = nullptr;
    bool exit_requested_ = false;
};

} // namespace tessel::list_editor
