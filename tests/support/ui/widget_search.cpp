/*
 * Turns text that a person reads on the screen into the action, widget or row that carries it.
 * Menu and field searches compare labels that plain_text has stripped, and follow paths such as
 * "Group/Field" one level at a time through path_below. List searches instead compare whole rows,
 * joined by tabs, through index_of_text. The helpers in the unnamed namespace report a miss as an
 * empty result, which the public finders turn into a DriverError. Nothing is cached, so each call
 * sees the widgets as they are at that moment.
 */
#include "support/ui/widget_search.h"

#include "platform/ui/qt_text.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <optional>

namespace tessel {
namespace {

// A space comes before each text, so that the result can directly follow a word in a message; no
// texts give an empty string.
std::string listing(const std::vector<std::string>& texts)
{
    std::string all;
    for (const std::string& text : texts)
        all += " " + in_quotes(text);
    return all;
}

/// What follows "name/" in `path`. Names may hold slashes themselves, as "Import/Export" does.
std::optional<std::string_view> path_below(std::string_view path, const std::string& name)
{
    // An empty name would otherwise match a path that begins with a slash. "File/Open" below
    // "File" gives "Open", but "File" alone gives nothing, as it has no slash.
    if (name.empty() || !path.starts_with(name + "/"))
        return std::nullopt;
    return path.substr(name.size() + 1);
}

// Passes `enabled` down, so that a disabled popup makes every item below it count as disabled. The
// first popup whose name leads the path decides: after a miss inside it, later siblings are not
// tried.
std::optional<FoundMenuItem> search_menu(QWidget& menu, std::string_view path, bool enabled)
{
    for (QAction* action : open_menu(menu)) {
        const std::string name = plain_text(action->text());
        const bool reachable = enabled && action->isEnabled();
        // The whole path is compared before it is split, so that an item named "Import/Export" is
        // not taken for a popup.
        if (name == plain_text(to_qt(path)))
            return FoundMenuItem{action, reachable};
        if (const auto rest = path_below(path, name); rest && action->menu())
            return search_menu(*action->menu(), *rest, reachable);
    }
    return std::nullopt;
}

// One widget may occur several times, under its accessible name and under its own text.
struct NamedField {
    std::string name;
    QWidget* widget;
};

/// Best first, so that a label or a group is found only where no field has its text.
std::vector<NamedField> named_fields(const QWidget& area)
{
    std::vector<NamedField> fields;
    for (QWidget* widget : visible_children<QWidget>(area))
        fields.push_back({plain_text(widget->accessibleName()), widget});
    for (QAbstractButton* button : visible_children<QAbstractButton>(area))
        fields.push_back({plain_text(button->text()), button});
    for (const QLabel* label : visible_children<QLabel>(area)) {
        // The label stands for its buddy, the field beside it; a label without one names nothing
        // here.
        if (label->buddy())
            fields.push_back({plain_text(label->text()), label->buddy()});
    }
    for (QGroupBox* group : visible_children<QGroupBox>(area))
        fields.push_back({plain_text(group->title()), group});
    std::erase_if(fields, [](const NamedField& field) { return field.name.empty(); });
    return fields;
}

// The whole label is tried first, at any depth, and only then as a group and a rest. Unlike in
// menus, a group without the rest does not end the search. Each recursion has a shorter label, so
// it comes to an end.
QWidget* search_field(const QWidget& area, std::string_view label)
{
    const std::vector<NamedField> fields = named_fields(area);
    const auto named = std::ranges::find(fields, plain_text(to_qt(label)), &NamedField::name);
    if (named != fields.end())
        return named->widget;
    for (const NamedField& group : fields) {
        const auto rest = path_below(label, group.name);
        if (QWidget* field = rest ? search_field(*group.widget, *rest) : nullptr)
            return field;
    }
    return nullptr;
}

} // namespace

std::string in_quotes(std::string_view text)
{
    return '"' + std::string{text} + '"';
}

// "&Save As...\tCtrl+S" becomes "Save As".
std::string plain_text(const QString& label)
{
    QString text = label.section('\t', 0, 0).simplified();
    // Searching on from the place after the removed mark keeps the second of a pair, so "A&&B"
    // becomes "A&B". A mark before a space is ordinary text, as in "R & D".
    for (qsizetype at = text.indexOf('&'); at >= 0; at = text.indexOf('&', at + 1)) {
        if (text.mid(at + 1, 1) != " ")
            text.remove(at, 1);
    }
    // The dots go before the colon, so "Name:..." loses both. A text that is nothing but an ending
    // is kept.
    for (const QString ending : {"...", ":"}) {
        if (text.endsWith(ending) && text != ending)
            text.chop(ending.size());
    }
    return from_qt(text.trimmed());
}

QList<QAction*> open_menu(QWidget& menu)
{
    // Slots that fill a popup or update its items as it opens must run before the actions are
    // read. The popup is not shown. A menu bar fails the cast and is read as it stands.
    if (auto* popup = qobject_cast<QMenu*>(&menu))
        Q_EMIT popup->aboutToShow();
    QList<QAction*> items = menu.actions();
    items.removeIf([](const QAction* item) { return item->isSeparator(); });
    return items;
}

QWidget& find_menu_bar(const QWidget& window)
{
    const auto bars = visible_children<QMenuBar>(window);
    if (bars.empty())
        throw DriverError{in_quotes(from_qt(window.windowTitle())) + " is in front, and has no menus"};
    return *bars.front();
}

// A disabled item is returned, not thrown for, so the caller has to look at `enabled`.
FoundMenuItem find_menu_item(const QWidget& window, std::string_view path)
{
    if (const auto item = search_menu(find_menu_bar(window), path, true))
        return *item;
    throw DriverError{"There is no menu item " + in_quotes(path)};
}

QWidget& find_field(const QWidget& window, std::string_view label)
{
    if (QWidget* field = search_field(window, label))
        return *field;
    std::vector<std::string> names;
    for (const NamedField& field : named_fields(window)) {
        // A name shared by several entries is listed once, in the place where it first came.
        if (std::ranges::count(names, field.name) == 0)
            names.push_back(field.name);
    }
    throw DriverError{in_quotes(from_qt(window.windowTitle())) + " has no " + in_quotes(label) + ", only" +
                      listing(names)};
}

QAbstractItemView& find_list(const QWidget& window, std::string_view name)
{
    if (!name.empty()) {
        if (auto* list = qobject_cast<QAbstractItemView*>(&find_field(window, name)))
            return *list;
        throw DriverError{in_quotes(name) + " is not a list"};
    }
    auto lists = visible_children<QAbstractItemView>(window);
    // A header is itself an item view, so a table would otherwise count as more than one list.
    std::erase_if(lists, [](QAbstractItemView* list) { return qobject_cast<QHeaderView*>(list); });
    if (lists.size() != 1)
        throw DriverError{"The front window has " + std::to_string(lists.size()) + " lists"};
    return *lists.front();
}

std::vector<std::string> list_lines(const QAbstractItemView& list)
{
    const QAbstractItemModel& model = *list.model();
    std::vector<std::string> lines;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells.append(model.index(row, column).data().toString());
        // Only empty cells at the end go: "A", "", "C", "" becomes "A\t\tC". An empty row still
        // gives an empty line, which keeps line numbers equal to row numbers for find_line.
        while (!cells.empty() && cells.back().isEmpty())
            cells.pop_back();
        lines.push_back(from_qt(cells.join('\t')));
    }
    return lines;
}

QModelIndex find_line(const QAbstractItemView& list, std::string_view line)
{
    return list.model()->index(index_of_text(list_lines(list), line), 0);
}

int index_of_text(const std::vector<std::string>& texts, std::string_view wanted)
{
    const auto beginning_with = [&](const std::string& start) {
        return std::ranges::find_if(texts, [&](const std::string& text) { return text.starts_with(start); });
    };
    auto found = std::ranges::find(texts, wanted);
    // "R1" is the line whose first column says so, even where "R10" comes before it.
    for (const char* ending : {"\t", " ", ""}) {
        // The first hit stands and later endings are skipped. Among "R10\t1k" and "R1\t2k", the
        // wanted "R1" is no whole text, but with a tab added it finds the second.
        if (found == texts.end())
            found = beginning_with(std::string{wanted} + ending);
    }
    if (found == texts.end())
        throw DriverError{"There is no " + in_quotes(wanted) + " among" + listing(texts)};
    return static_cast<int>(found - texts.begin());
}

} // namespace tessel
