// The course of a walk, and its use of windows and menus.
#include "scenarios/random_walk/walker.h"

#include "database/config.h"
#include "database/job.h"
#include "platform/settings.h"
#include "platform/ui/qt_text.h"
#include "scenarios/random_walk/walk_job.h"
#include "shell/command_routing.h"
#include "shell/main_frame.h"
#include "shell/tables/command_table.h"
#include "shell/view.h"
#include "support/ui/widget_search.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace tessel::walk {
namespace {

/// By then little is left of the job.
constexpr int steps_between_starts = 1500;
// The first check comes at step 50, and up to that step head_for_haunt() doesn't stray.
constexpr int steps_between_saves = 50;

// Goes down into enabled submenus and gathers their items in place of the submenu itself. What
// lies in a disabled one is left out.
void collect_enabled_items(QWidget& menu, std::vector<QAction*>& items)
{
    for (QAction* item : open_menu(menu)) {
        if (item->isEnabled() && item->menu())
            collect_enabled_items(*item->menu(), items);
        else if (item->isEnabled())
            items.push_back(item);
    }
}

// True for items whose parent is a menu directly on the menu bar with a title outside the common
// five, so an item of a submenu counts as common.
bool is_editors_own(const QAction* item)
{
    const auto* popup = qobject_cast<const QMenu*>(item->parent());
    if (!popup || !qobject_cast<const QMenuBar*>(popup->parent()))
        return false;
    static const QStringList common{"File", "Edit", "View", "Grid", "Help"};
    return !common.contains(to_qt(plain_text(popup->title())));
}

/// Reports, in an order that doesn't depend on addresses.
std::vector<QWidget*> windows_beside(const QWidget& front)
{
    std::vector<QWidget*> windows;
    for (QWidget* widget : front.findChildren<QWidget*>()) {
        if (widget->isWindow() && widget->isVisible())
            windows.push_back(widget);
    }
    return windows;
}

} // namespace

// Members are set up in the order of the header: the outer folder and PATH are noted before app_
// starts, and files_ comes after app_ because it is written into its home.
Walker::Walker(unsigned seed, std::vector<Command> haunts)
    : seed_(seed), haunts_(std::move(haunts)), outer_folder_(path_from_qt(QDir::currentPath())),
      outer_search_path_(qgetenv("PATH")), dice_(seed), files_(write_sample_files(app_.home()))
{
    // A word typed as a file's name is then a file in the home, and as a program's name nothing at all.
    QDir::setCurrent(to_qt(files_));
    qputenv("PATH", files_.c_str());
    settings_set(config_section, config_key::cctrouter_installed, "Yes");
}

// Runs before app_ is destroyed, so the process has left the walk's folder by then, and the next
// test starts from the outer folder and PATH.
Walker::~Walker()
{
    qputenv("PATH", outer_search_path_);
    QDir::setCurrent(to_qt(outer_folder_));
}

void Walker::walk(int steps)
{
    for (step_ = 1; step_ <= steps && !testing::Test::HasFailure(); ++step_) {
        // An ended program is no failure: it is started again and the walk goes on. This comes
        // first because the step needs it running.
        if (app_.exit_code() || step_ % steps_between_starts == 0)
            start_afresh();
        if (step_ % steps_between_saves == 0)
            check_saved_job();
        step();
    }
    while (!app_.message().empty())
        work_control(app_.front_window());
}

void Walker::start_afresh()
{
    log("restart");
    app_.restart();
    // The walk may have set up a file that the program can't start with.
    while (!app_.message().empty())
        work_control(app_.front_window());
}

// Each throw of the dice shifts all that follow, so a throw added, removed or moved here or in a
// helper gives a seed another walk.
void Walker::step()
{
    if (app_.exit_code())
        return;
    if (QWidget* popup = QApplication::activePopupWidget())
        return close(*popup);
    // Half of the router's runs go on while the walk does.
    if (dice_.percent(50))
        app_.interrupt_when(mod_router_busy);

    QWidget& window = choose_window();
    if (dice_.percent(1))
        resize(dice_.percent(50) ? window : ui_main_frame());
    else if (&window != &ui_main_frame() || !ui_active_view().isVisible())
        work_dialog(window);
    else if (!head_for_haunt())
        work_main_frame();
}

// True means that the step is used up. At the start or job menu it heads for a haunt: straight in
// if the command is enabled, otherwise closing the job to get back to the start, or creating one
// from there.
bool Walker::head_for_haunt()
{
    const Command haunt = dice_.one_of(haunts_);
    const bool at_start = app_.module() == "tessel";
    if (at_start || app_.module() == "util2") {
        straying_ = step_ > steps_between_saves && dice_.percent(15);
        if (straying_) {
            choose_command(ui_main_frame());
        } else if (ui_command_enabled(haunt)) {
            choose(haunt);
        } else if (!at_start) {
            choose(Command::close);
        } else {
            choose(Command::create);
            if (app_.module() == "util2")
                job_adopt(starting_design());
        }
        return true;
    }
    // A module strayed into is left with one chance in ten at each step, so after about ten steps
    // on average. One reached through a haunt is not closed here.
    if (straying_ && dice_.percent(10)) {
        close(ui_main_frame());
        return true;
    }
    return false;
}

QWidget& Walker::choose_window()
{
    QWidget& front = app_.front_window();
    const std::vector<QWidget*> others = windows_beside(front);
    return !others.empty() && dice_.percent(15) ? *dice_.one_of(others) : front;
}

void Walker::work_main_frame()
{
    // In an editor this gives 20% commands, 1% full view, 61% pointer, 8% controls and 10% keys.
    // With library_copy enabled, commands take 70% and the pointer 12%. If zoom_full is disabled,
    // a roll of 20 goes to the pointer.
    const int roll = dice_.below(100);
    // A library manager has nothing to click on.
    if (roll < 20 || (roll < 70 && ui_command_enabled(Command::library_copy)))
        choose_command(ui_main_frame());
    else if (roll < 21 && ui_command_enabled(Command::zoom_full))
        choose(Command::zoom_full);
    else if (roll < 82)
        use_pointer();
    else if (roll < 90)
        work_control(ui_main_frame());
    else
        use_keyboard(ui_main_frame());
}

void Walker::choose_command(QWidget& window)
{
    std::vector<QAction*> items;
    for (QMenuBar* bar : visible_children<QMenuBar>(window))
        collect_enabled_items(*bar, items);
    for (QToolBar* bar : visible_children<QToolBar>(window))
        collect_enabled_items(*bar, items);
    std::erase_if(items, [](const QAction* item) { return item->text().isEmpty(); });
    // In 65% of draws only the editor's own items stay, if there are any, so the common menus
    // don't crowd them out.
    if (dice_.percent(65) && std::ranges::any_of(items, is_editors_own))
        std::erase_if(items, std::not_fn(is_editors_own));
    if (items.empty())
        return work_control(window);
    QAction* item = dice_.one_of(items);
    act(window, "command " + plain_text(item->text()), [item] { item->trigger(); });
}

void Walker::choose(Command command)
{
    act(ui_main_frame(), "command " + plain_text(command_info(command).text),
        [command] { ui_choose_command(command); });
}

void Walker::resize(QWidget& window)
{
    // One size in five is tiny, down to 1 by 1. The braces fix the order of the two throws, so a
    // seed gives the same width and height with each compiler.
    const QSize size = dice_.percent(20) ? QSize{dice_.between(1, 300), dice_.between(1, 300)}
                                         : QSize{dice_.between(600, 1200), dice_.between(500, 900)};
    log("resize to " + std::to_string(size.width()) + " by " + std::to_string(size.height()));
    app_.run([&window, size] { window.resize(size); });
}

void Walker::close(QWidget& window)
{
    act(window, "close box", [&window] { window.close(); });
}

void Walker::check_saved_job()
{
    if (app_.exit_code() || !app_.dialog().empty() || !ui_active_view().isVisible() ||
        job().kind == JobKind::none || !ui_command_enabled(Command::save_as))
        return;
    const std::string path = join_path(files_, "saved.t2");
    act(ui_main_frame(), "save and load", [path] {
        const Result<> saved = job_save_design(path);
        ASSERT_TRUE(saved) << saved.reason();
        expect_file_holds(path, job());
    });
}

void Walker::act(QWidget& window, const std::string& description, std::function<void()> action)
{
    log(description);
    app_.run([&window, action = std::move(action)] {
        QApplication::setActiveWindow(&window);
        action();
    });
}

void Walker::log(const std::string& description) const
{
    // After the program has ended, its module, mode and dialog are not asked for.
    const std::string place =
        app_.exit_code() ? "" : app_.module() + " " + app_.mode_word() + " " + app_.dialog();
    std::printf("seed %u step %d [%s] %s\n", seed_, step_, place.c_str(), description.c_str());
    // Flushed at once, or a crash could take the last lines with it.
    std::fflush(stdout);
}

} // namespace tessel::walk
