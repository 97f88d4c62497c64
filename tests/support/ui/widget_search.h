// Finds menu items, fields and list lines by the text that a person reads. What is not there throws.
#pragma once

#include <QList>
#include <QModelIndex>
#include <QWidget>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class QAbstractItemView;
class QAction;

namespace tessel {

struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string in_quotes(std::string_view text);

/// A label without its mnemonic marks, its accelerator column, and any trailing ":" or "...".
std::string plain_text(const QString& label);

/// The visible descendants of one type, leaving out those of other windows.
template <typename Widget>
std::vector<Widget*> visible_children(const QWidget& parent)
{
    std::vector<Widget*> found;
    for (Widget* child : parent.findChildren<Widget*>()) {
        if (child->isVisible() && child->window() == parent.window())
            found.push_back(child);
    }
    return found;
}

struct FoundMenuItem {
    QAction* action;
    bool enabled; ///< The item and every popup on the way to it.
};

/// The items of a menu bar or a popup, which is first told that it opens.
QList<QAction*> open_menu(QWidget& menu);
QWidget& find_menu_bar(const QWidget& window);
FoundMenuItem find_menu_item(const QWidget& window, std::string_view path);

/// A button by its text, or a field by its label or accessible name; either may follow "Group title/".
QWidget& find_field(const QWidget& window, std::string_view label);

/// With no name, the window's only list.
QAbstractItemView& find_list(const QWidget& window, std::string_view name);
std::vector<std::string> list_lines(const QAbstractItemView& list);
QModelIndex find_line(const QAbstractItemView& list, std::string_view line);

/// The place of `wanted` among `texts`: where it is the whole text, else where it first begins one.
int index_of_text(const std::vector<std::string>& texts, std::string_view wanted);

} // namespace tessel
