// The driver's life, its windows and menus, and what it reads from them.
#include "support/ui/app_driver.h"

#include "app/module_table.h"
#include "platform/ui/qt_text.h"
#include "shell/main_frame.h"
#include "support/ui/private_home.h"
#include "support/ui/running_program.h"
#include "support/ui/widget_search.h"

#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolBar>

#include <gtest/gtest.h>

#include <exception>

namespace tessel {
namespace {

// The table's lambda captures nothing, so it reaches the test's function through this variable.
// There is one for the whole process: a later driver with its own function replaces it.
std::function<void()> only_module;

ModuleTable table_of(std::function<void()> module)
{
    static constexpr Module table[] = {{"tessel", [](std::string_view) { only_module(); }}};
    only_module = std::move(module);
    return table;
}

// The main frame and hidden windows are left out. An empty title is contained in every title, so
// it finds all the others.
std::vector<QWidget*> windows_titled(std::string_view title)
{
    std::vector<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window != &ui_main_frame() && window->windowTitle().contains(to_qt(title)))
            windows.push_back(window);
    }
    return windows;
}

} // namespace

AppDriver::AppDriver() : AppDriver(app_modules()) {}

AppDriver::AppDriver(std::function<void()> module) : AppDriver(table_of(std::move(module))) {}

AppDriver::AppDriver(ModuleTable modules)
    : home_(std::make_unique<PrivateHome>()), modules_(modules.begin(), modules.end())
{
    // The home must exist by now, as the program starts in it.
    restart();
}

AppDriver::~AppDriver()
{
    // While an exception unwinds, the test has failed already, and a second complaint would only
    // hide the cause.
    if (std::uncaught_exceptions() == 0 && !message().empty())
        ADD_FAILURE() << "A message box was left unanswered: " << message();
}

void AppDriver::restart()
{
    // The old program has to be gone before the next is built; assigning alone would build the new
    // one first.
    program_.reset();
    program_ = std::make_unique<RunningProgram>(modules_);
    program_->run_until_idle();
}

const ScratchFolder& AppDriver::home() const
{
    return home_->folder();
}

std::optional<int> AppDriver::exit_code() const
{
    return program_->exit_code();
}

void AppDriver::run(std::function<void()> action)
{
    if (exit_code())
        throw DriverError{"The program has ended"};
    // The handler owns its action, since it may still be inside a dialog that the action opened
    // when this call returns.
    program_->post([this, action = std::move(action)] {
        action();
        post_keys_behind();
    });
    program_->run_until_idle();
}

// The front window is looked up before anything is posted, so if the program has ended, the error
// reaches the test and isn't thrown inside an event handler.
void AppDriver::act(std::function<void()> action)
{
    // No window manager is here to hand the keyboard back when a dialog closes.
    run([window = &front_window(), action = std::move(action)] {
        QApplication::setActiveWindow(window);
        action();
    });
}

void AppDriver::wait_until(std::function<bool()> condition)
{
    // A message box ends the wait too, because nobody would answer it. If the condition holds by
    // then, the wait still counts as successful and the box is left for the test.
    program_->run_until_idle([&] { return condition() || !message().empty(); });
    if (!condition())
        throw DriverError{"The wait was cut short: " + (exit_code() ? "the program ended" : message())};
}

void AppDriver::interrupt_when(std::function<bool()> condition)
{
    program_->interrupt_when(std::move(condition));
}

QWidget& AppDriver::front_window() const
{
    if (exit_code())
        throw DriverError{"The program has ended"};
    QWidget* modal = QApplication::activeModalWidget();
    // Under a modal dialog the chosen window counts only if it is the dialog's own child, since
    // others are blocked. The pointer clears itself when the window is destroyed, so the choice
    // then falls back to the dialog or the main frame.
    if (chosen_window_ && chosen_window_->isVisible() && (!modal || chosen_window_->parentWidget() == modal))
        return *chosen_window_;
    return modal ? *modal : ui_main_frame();
}

// The stricter form of `front_window`, for actions and queries that a message box would block;
// `act` uses the other, which lets a message box through.
QWidget& AppDriver::usable_window() const
{
    if (!message().empty())
        throw DriverError{"Unexpected message box: " + message()};
    return front_window();
}

void AppDriver::use_window(std::string_view title)
{
    const std::vector<QWidget*> windows = windows_titled(title);
    // Thrown before the choice changes, so an earlier window stays chosen.
    if (windows.empty())
        throw DriverError{"There is no window " + in_quotes(title)};
    chosen_window_ = windows.front();
}

void AppDriver::close_window()
{
    act([window = &usable_window()] { window->close(); });
}

void AppDriver::menu(std::string_view path)
{
    const FoundMenuItem item = find_menu_item(usable_window(), path);
    // Triggering a disabled action does nothing, so without this check the test would run on as if
    // the item had been chosen.
    if (!item.enabled)
        throw DriverError{in_quotes(path) + " is greyed"};
    act([item] { item.action->trigger(); });
}

bool AppDriver::menu_enabled(std::string_view path) const
{
    return find_menu_item(usable_window(), path).enabled;
}

bool AppDriver::menu_checked(std::string_view path) const
{
    return find_menu_item(usable_window(), path).action->isChecked();
}

std::vector<std::string> AppDriver::menu_items(std::string_view path) const
{
    const QWidget& window = usable_window();
    // An item without a submenu gives null here, which is reported below as opening no popup.
    QWidget* holder = path.empty() ? &find_menu_bar(window) : find_menu_item(window, path).action->menu();
    if (!holder)
        throw DriverError{in_quotes(path) + " opens no popup"};
    std::vector<std::string> texts;
    for (const QAction* item : open_menu(*holder))
        texts.push_back(plain_text(item->text()));
    return texts;
}

void AppDriver::tool(std::string_view tip)
{
    for (const QToolBar* bar : visible_children<QToolBar>(usable_window())) {
        for (QAction* button : bar->actions()) {
            // A greyed button is passed over, so it ends in the same error as a tip that doesn't
            // exist. Of several matches the first is pressed.
            if (from_qt(button->toolTip()) == tip && button->isEnabled())
                return act([button] { button->trigger(); });
        }
    }
    throw DriverError{"No enabled toolbar button has the tip " + in_quotes(tip)};
}

std::string AppDriver::title() const
{
    return from_qt(ui_main_frame().windowTitle());
}

std::string AppDriver::pane(Pane pane) const
{
    return from_qt(ui_main_frame().status_bars().text(pane));
}

std::string AppDriver::report(std::string_view title) const
{
    // A window whose title fits but which has no text area is skipped, so a dialog of a similar
    // name doesn't hide the report.
    for (const QWidget* window : windows_titled(title)) {
        if (const auto texts = visible_children<QPlainTextEdit>(*window); !texts.empty())
            return from_qt(texts.front()->toPlainText());
    }
    // An open message box often explains why the report is missing, so its text joins the error.
    throw DriverError{"There is no report " + in_quotes(title) +
                      (message().empty() ? "" : ", but: " + message())};
}

} // namespace tessel
