/*
 * Hosts the two list windows in an MDI area and sends menu commands to whichever list was active
 * last. Activation signals from the area go through follow_activation, which ends the typing in
 * the list being left and resumes the new one. Menu entries ask the active list for their state
 * when a menu opens, and call its run when chosen. Closing merely sets a flag, which the caller
 * polls through exit_requested. Call open before the menus are used, since they follow
 * active_list_ without a null check.
 */
#include "lists/editor/ui/editor_frame.h"

#include "lists/editor/ui/parts_window.h"
#include "lists/editor/ui/wiring_window.h"
#include "platform/ui/message_box.h"
#include "shell/reports/report_window.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>

namespace tessel::list_editor {
namespace {

constexpr QPoint wiring_place{50, 50};
constexpr QPoint parts_place{100, 100};
constexpr QSize room_beside_lists{300, 60};
const QColor area_grey{127, 127, 127};

} // namespace

// The two add_list calls in the initialisers use area_, so area_ must stay declared before both
// window members. The parent must not be null, as its geometry places the frame.
CNetEditorWnd::CNetEditorWnd(Lists& lists, QWidget* parent)
    : QMainWindow(parent, Qt::Dialog), lists_(lists), area_(new QMdiArea),
      wiring_window_(add_list(new CWirelistEditor{lists.wiring}, wiring_place)),
      parts_window_(add_list(new CPartslistEditor{lists.parts}, parts_place))
{
    setWindowTitle("Parts & Wiring Lists");
    // Only an application-modal dialog stays above the main window and keeps the keyboard when that is
    // clicked.
    setWindowModality(Qt::ApplicationModal);
    area_->setBackground(area_grey);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    add_menus();

    const QSize wanted = QSize{parts_place.x(), parts_place.y()} + parts_window_->size() + room_beside_lists;
    resize(wanted.boundedTo(screen()->availableSize()));
    // Centres the frame on its parent; this needs the final size, so it follows the resize.
    move(parent->geometry().center() - rect().center());
    // Connected last, so that adding the windows above doesn't activate a list before the frame is
    // ready.
    connect(area_, &QMdiArea::subWindowActivated, this, &CNetEditorWnd::follow_activation);
}

CNetEditorWnd::~CNetEditorWnd()
{
    // The area is a child and is destroyed by the base class, after this class's part of the
    // object is gone. A signal sent while its windows go must no longer reach follow_activation.
    area_->disconnect(this);
}

QMdiSubWindow* CNetEditorWnd::add_list(ListWindow* list, QPoint place)
{
    QMdiSubWindow* window = area_->addSubWindow(list, Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The pane inside has a fixed size, so the window is fixed at what its contents ask for.
    window->setFixedSize(window->sizeHint());
    window->move(place);
    return window;
}

void CNetEditorWnd::open()
{
    show();
    area_->setActiveSubWindow(parts_window_);
    // Sets active_list_ even if the area sends no signal. If the signal did come, this second call
    // finds the list already active and does nothing.
    follow_activation(parts_window_);
}

/// No window is active while a dialog is, but the list stays the one that commands go to.
void CNetEditorWnd::follow_activation(QMdiSubWindow* window)
{
    auto* list = window ? static_cast<ListWindow*>(window->widget()) : nullptr;
    if (!list || list == active_list_ || exit_requested_)
        return;
    // The new list is recorded before the old one is told to finish. Finishing may open a box and
    // so bring further activation signals, which then find nothing to change.
    if (ListWindow* previous = std::exchange(active_list_, list))
        previous->deactivate();
    list->activate();
}

/// The frame stays for the messages that ending the edits may bring.
void CNetEditorWnd::closeEvent(QCloseEvent* event)
{
    event->ignore();
    exit_requested_ = true;
}

void CNetEditorWnd::add_command(QMenu* menu, const char* text, ListCommand command)
{
    QAction* action = menu->addAction(text, this, [this, command] { active_list_->run(command); });
    action->setCheckable(command == ListCommand::allow_position_edit);
    // The state is brought up to date when the menu opens, not when the list changes. An entry
    // whose state is stale does no harm, as run asks is_enabled again. A command without a handler
    // in the active list is greyed.
    connect(menu, &QMenu::aboutToShow, this, [this, action, command] {
        action->setEnabled(active_list_->is_enabled(command));
        action->setChecked(active_list_->is_checked(command));
    });
}

void CNetEditorWnd::add_menus()
{
    using enum ListCommand;
    QMenu* file = menuBar()->addMenu("&File");
    add_command(file, "&Save as Text", save_as_text);
    add_command(file, "&Print", print);
    file->addSeparator();
    file->addAction("E&xit Editor", this, [this] { exit_requested_ = true; });

    QMenu* edit = menuBar()->addMenu("&Edit");
    // The text after the tab is just shown; it sets up no shortcut. The keys themselves are caught
    // by the list window's take_key.
    add_command(edit, "Cu&t\tCtrl+X", cut);
    add_command(edit, "&Copy\tCtrl+C", copy);
    add_command(edit, "&Paste\tCtrl+V", paste);
    edit->addSeparator();
    add_command(edit, "&Find Part", find_part);
    add_command(edit, "&Repeat Part", repeat_part);
    add_command(edit, "&Allow Position Edit", allow_position_edit);
    edit->addSeparator();
    add_command(edit, "Find &Node", find_node);
    add_command(edit, "Find Si&gnal Name", find_signal_name);
    add_command(edit, "&Split Net", split_net);
    add_command(edit, "&Join Nets", join_nets);

    QMenu* sort = menuBar()->addMenu("&Sort");
    add_command(sort, "By &Ident", sort_by_ident);
    add_command(sort, "By &Description", sort_by_description);
    add_command(sort, "By &Outline", sort_by_outline);
    add_command(sort, "By &Code", sort_by_code);

    QMenu* tools = menuBar()->addMenu("&Tools");
    tools->addAction("Find &Unused Pins", this, [this] { find_unused_pins(); });
    add_command(tools, "&Group Signal Names", group_signal_names);

    add_window_menu();
    auto* right_end = new QMenuBar;
    right_end->addAction("Help")->setEnabled(false);
    menuBar()->setCornerWidget(right_end);
}

void CNetEditorWnd::add_window_menu()
{
    QMenu* menu = menuBar()->addMenu("&Window");
    menu->addAction("&Cascade", this, [this] { area_->cascadeSubWindows(); });
    menu->addSeparator();
    int number = 0;
    for (QMdiSubWindow* list : {wiring_window_, parts_window_}) {
        // The second entry becomes "&2 Parts List", so the number is also the entry's access key.
        const QString text = QString{"&%1 %2"}.arg(++number).arg(list->windowTitle());
        QAction* action = menu->addAction(text, this, [this, list] { area_->setActiveSubWindow(list); });
        action->setCheckable(true);
        connect(menu, &QMenu::aboutToShow, this,
                [this, action, list] { action->setChecked(list->widget() == active_list_); });
    }
    // The area itself answers Ctrl+Tab.
    new QShortcut{QKeySequence{"Ctrl+F6"}, this, [this] { area_->activateNextSubWindow(); }};
}

void CNetEditorWnd::find_unused_pins()
{
    // This doesn't go through run, so the node being typed has to be completed here before the
    // report reads the lists. The activate call then redraws both lists and gives the keyboard
    // back to the active one.
    lists_.wiring.complete_typed_node();
    active_list_->activate();
    if (std::string report = lists_.unused_pins_report(); !report.empty())
        ui_report_show("Unused pins", std::move(report));
    else
        show_message("No unused pins found !", "Unused pins check", MessageIcon::information);
}

} // namespace tessel::list_editor
