/*
 * Builds the main window on first demand and routes requests between it and the modules. Menus and
 * toolbars come in through mod_set_menu() and ui_set_toolbar(), and are refilled only when their
 * id changes. Shortcuts and the close box send commands out, while the two bar toggles are handled
 * here through hooks. Those hooks capture the bar pointers, so the constructor must create the
 * bars first.
 */
#include "shell/main_frame.h"

#include "shell/command_actions.h"
#include "shell/command_queue.h"
#include "shell/command_routing.h"
#include "shell/mode_word.h"
#include "shell/status_bars.h"
#include "shell/view.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <utility>

namespace tessel {
namespace {

constexpr QSize preferred_size{1280, 860};
constexpr double largest_share_of_screen = 0.92;
constexpr QSize icon_size{24, 24};

CMainFrame* main_frame = nullptr;

} // namespace

CMainFrame::CMainFrame()
{
    setWindowTitle("tessel2");
    setWindowIcon(ui_icon("tessel"));
    // Qt's own context menu would let a module's control bar be hidden with no way back.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAnimated(false);
    // Each side is limited separately: an available area of 1366 by 768 allows 1257 by 707, so
    // both preferred sides shrink.
    resize(preferred_size.boundedTo(screen()->availableSize() * largest_share_of_screen));

    load_menu(MenuId::start);
    add_toolbar();
    add_view_and_status_bars();
    add_accelerators();
    hook_bar_toggle(Command::toolbar, toolbar_);
    hook_bar_toggle(Command::status_bar, statusBar());
}

CMainFrame::~CMainFrame()
{
    // The dispatcher can still signal while the frame is torn down, and QObject's own destructor
    // would disconnect only after the toolbar was deleted.
    QAbstractEventDispatcher::instance()->disconnect(this);
}

void CMainFrame::add_toolbar()
{
    toolbar_ = addToolBar("Toolbar");
    toolbar_->setIconSize(icon_size);
    load_toolbar(ToolbarId::start);

    // Buttons are always in sight, so they catch up with the module whenever it takes events.
    const auto refresh = [this] { ui_refresh_actions(*toolbar_); };
    const auto* dispatcher = QAbstractEventDispatcher::instance();
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, refresh);
    connect(dispatcher, &QAbstractEventDispatcher::awake, this, refresh);
}

void CMainFrame::add_view_and_status_bars()
{
    auto* centre = new QWidget{this};
    status_bars_ = new StatusBars{this};
    view_ = new CTessel2View{centre};

    auto* column = new QVBoxLayout{centre};
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(status_bars_->top_bar());
    // The stretch factor gives the view all the height that the top bar leaves.
    column->addWidget(view_, 1);
    setCentralWidget(centre);
    setStatusBar(status_bars_->main_bar());
    view_->setFocus();
}

void CMainFrame::add_accelerators()
{
    const std::pair<const char*, Command> accelerators[] = {
        {"Ctrl+N", Command::create},
        {"Ctrl+O", Command::open},
        {"Ctrl+S", Command::save},
        {"Ctrl+P", Command::print},
    };
    for (const auto& [keys, command] : accelerators)
        new QShortcut{QKeySequence{keys}, this, std::bind_front(ui_choose_command, command)};
}

void CMainFrame::hook_bar_toggle(Command command, QWidget* bar)
{
    // isHidden() rather than isVisible(), since a bar in a frame not yet shown is invisible
    // without having been hidden.
    hooks_.on(command, [bar] { bar->setVisible(bar->isHidden()); });
    hooks_.check_when(command, [bar] { return !bar->isHidden(); });
}

void CMainFrame::load_menu(MenuId menu)
{
    // The stored id starts empty, so the first load always fills the menu bar.
    if (std::exchange(menu_, menu) != menu)
        ui_fill_menu_bar(*menuBar(), menu);
}

void CMainFrame::load_toolbar(ToolbarId toolbar)
{
    if (std::exchange(toolbar_id_, toolbar) != toolbar)
        ui_fill_toolbar(*toolbar_, toolbar);
}

void CMainFrame::SetCloseTarget(QWidget* target)
{
    close_target_ = target;
}

bool CMainFrame::event(QEvent* event)
{
    if (event->type() != QEvent::StatusTip)
        return QMainWindow::event(event);
    // QMainWindow would show the tip as a temporary status bar message, which covers the ordinary
    // panes.
    status_bars_->show(Pane::menu_help, static_cast<QStatusTipEvent*>(event)->tip());
    return true;
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Ignored on both paths, so the window stays until ui_destroy_main_frame() deletes it. A
    // target that has been destroyed reads as null, and the command is posted again.
    event->ignore();
    if (close_target_)
        close_target_->close();
    else
        mod_post_command(mod_mode() == ModeWord::start_menu ? Command::exit : Command::close);
}

CMainFrame& ui_main_frame()
{
    if (!main_frame)
        main_frame = new CMainFrame;
    return *main_frame;
}

void ui_destroy_main_frame()
{
    // Must come before the delete: mod_set_mode() reaches the menu bar through ui_main_frame(),
    // which would otherwise make a new frame.
    mod_set_mode(ModeWord::start_menu);
    mod_discard_commands();
    delete main_frame;
    main_frame = nullptr;
}

void mod_set_menu(MenuId menu)
{
    ui_main_frame().load_menu(menu);
}

void ui_set_toolbar(ToolbarId toolbar)
{
    ui_main_frame().load_toolbar(toolbar);
}

} // namespace tessel
