/*
 * Builds menus and toolbars from the layout tables and later brings their state up to date. Each
 * command becomes an action that carries the command's number as its data and passes the command
 * on when triggered. The refresh relies on that data to tell commands from separators and
 * sub-menus. Popups of the menu bar refresh when they are about to show, but a toolbar has to be
 * refreshed by a call from outside.
 */
#include "shell/command_actions.h"

#include "shell/command_routing.h"
#include "shell/tables/command_table.h"
#include "shell/tables/menu_table.h"
#include "shell/tables/toolbar_table.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QToolBar>

#include <algorithm>

namespace tessel {
namespace {

QAction* add_command(QWidget& holder, Command command, const char* text)
{
    QAction* action = holder.addAction(text, [command] { ui_choose_command(command); });
    action->setData(static_cast<int>(command));
    action->setStatusTip(command_info(command).help);
    return action;
}

// An item without a command is a separator if it has no items of its own, and otherwise a
// sub-menu, filled by the same function.
void fill_popup(QMenu& popup, const std::vector<MenuItem>& items)
{
    for (const MenuItem& item : items) {
        if (item.command != Command::none)
            add_command(popup, item.command, item.text ? item.text : command_info(item.command).text);
        else if (item.items.empty())
            popup.addSeparator();
        else
            fill_popup(*popup.addMenu(item.text), item.items);
    }
}

bool can_be_chosen(const QAction* action)
{
    return !action->isSeparator() && action->isEnabled();
}

void refresh_command(QAction& action, Command command)
{
    // Only a checked item is checkable, or the style would draw an empty box beside every item.
    const bool checked = ui_command_checked(command);
    // Qt ignores setChecked on an action that is not checkable, so this has to come first. The
    // mark is likewise cleared before the action stops being checkable.
    if (checked)
        action.setCheckable(true);
    action.setChecked(checked);
    action.setCheckable(checked);
    action.setEnabled(ui_command_enabled(command));
}

} // namespace

void ui_fill_menu_bar(QMenuBar& bar, MenuId menu)
{
    // Deleting a popup also takes its action off the bar; the loop runs over a copy of the list.
    for (const QAction* old_popup : bar.actions())
        delete old_popup->menu();

    for (const MenuItem& item : menu_layout(menu)) {
        QMenu* popup = bar.addMenu(item.text);
        fill_popup(*popup, item.items);
        QObject::connect(popup, &QMenu::aboutToShow, [popup] { ui_refresh_actions(*popup); });
        // The help line of the chosen item would otherwise stay in sight under the dialog that it opens.
        QObject::connect(popup, &QMenu::aboutToHide, [&bar] {
            QStatusTipEvent no_tip{QString{}};
            QCoreApplication::sendEvent(&bar, &no_tip);
        });
    }
}

void ui_fill_toolbar(QToolBar& bar, ToolbarId toolbar)
{
    qDeleteAll(bar.actions());

    for (const ToolButtonGroup& group : toolbar_layout(toolbar)) {
        // Separators stand only between groups, so the first group gets none before it.
        if (!bar.actions().empty())
            bar.addSeparator();
        for (const ToolButton& button : group)
            add_command(bar, button.command, button.tip)->setIcon(ui_icon(button.icon));
    }
}

void ui_refresh_actions(const QWidget& holder)
{
    for (QAction* action : holder.actions()) {
        if (action->data().isValid()) {
            refresh_command(*action, static_cast<Command>(action->data().toInt()));
        } else if (const QMenu* sub_menu = action->menu()) {
            ui_refresh_actions(*sub_menu);
            // The sub-menu is refreshed first, so that this judges current states. Separators do
            // not count.
            action->setEnabled(std::ranges::any_of(sub_menu->actions(), can_be_chosen));
        }
    }
}

QIcon ui_icon(const char* name)
{
    return QIcon{QString{":/icons/%1.svg"}.arg(name)};
}

} // namespace tessel
