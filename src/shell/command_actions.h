// Turns the menu and toolbar tables into Qt actions, and keeps them enabled and checked.
#pragma once

#include "shell/menus.h"

#include <QIcon>

class QMenuBar;
class QToolBar;
class QWidget;

namespace tessel {

/// Each popup refreshes itself before it opens.
void ui_fill_menu_bar(QMenuBar& bar, MenuId menu);

void ui_fill_toolbar(QToolBar& bar, ToolbarId toolbar);

/// Brings the command actions of a popup or a toolbar up to date. A sub-menu is greyed when
/// nothing in it is enabled.
void ui_refresh_actions(const QWidget& holder);

/// One of the pictures in resources/icons.
QIcon ui_icon(const char* name);

} // namespace tessel
