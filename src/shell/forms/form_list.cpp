/*
 * Shows a flat list with a tree widget: each line is a top-level item, and its index is the line
 * number that selected(), select() and checked() speak of. set_lines() builds new items, so
 * add_check_boxes() has to follow it each time boxes are wanted.
 */
#include "shell/forms/form_list.h"

#include "platform/ui/qt_text.h"

#include <QHeaderView>

#include <algorithm>

namespace tessel {

FormList::FormList(const std::vector<std::string>& headings)
{
    QStringList labels;
    for (const std::string& heading : headings)
        labels << to_qt(heading);
    setHeaderLabels(labels);
    setHeaderHidden(headings.empty());
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
}

void FormList::set_lines(const std::vector<std::string>& lines)
{
    clear();
    QList<QTreeWidgetItem*> items;
    for (const std::string& line : lines) {
        const QStringList columns = to_qt(line).split('\t');
        // Columns are only added here: two headings and a line with two tabs give max(2, 3) = 3,
        // and shorter lines later leave it at 3.
        setColumnCount(std::max(columnCount(), static_cast<int>(columns.size())));
        items << new QTreeWidgetItem(columns);
    }
    addTopLevelItems(items);
}

std::optional<int> FormList::selected() const
{
    const QList<QTreeWidgetItem*> items = selectedItems();
    if (items.empty())
        return std::nullopt;
    return indexOfTopLevelItem(items.front());
}

void FormList::select(int line)
{
    setCurrentItem(topLevelItem(line));
}

void FormList::add_check_boxes()
{
    for (int line = 0; line < topLevelItemCount(); ++line)
        topLevelItem(line)->setCheckState(0, Qt::Unchecked);
}

std::vector<int> FormList::checked() const
{
    std::vector<int> lines;
    // An item without a check box counts as unchecked.
    for (int line = 0; line < topLevelItemCount(); ++line)
        if (topLevelItem(line)->checkState(0) == Qt::Checked)
            lines.push_back(line);
    return lines;
}

void FormList::on_change(std::function<void()> listener)
{
    // Not while the list is being torn down, when whatever the listener uses has gone.
    const auto tell = [this, listener = std::move(listener)] {
        // Changes made before the window is shown go untold as well.
        if (window()->isVisible())
            listener();
    };
    connect(this, &QTreeWidget::itemSelectionChanged, this, tell);
    connect(this, &QTreeWidget::itemChanged, this, tell);
}

void FormList::on_double_click(std::function<void()> listener)
{
    connect(this, &QTreeWidget::itemDoubleClicked, this, std::move(listener));
}

QSize FormList::sizeHint() const
{
    constexpr int least_digits = 30;
    constexpr int most_digits = 90;
    constexpr int digits_for_scroll_bar = 4;
    constexpr int lines = 12;
    const int digit = fontMetrics().horizontalAdvance('0');
    int width = digits_for_scroll_bar * digit;
    for (int column = 0; column < columnCount(); ++column)
        width +=
            std::max(sizeHintForColumn(column), isHeaderHidden() ? 0 : header()->sectionSizeHint(column));
    // With digits 7 pixels wide the width stays within 210 to 630: columns of 120 and 80 give 28 +
    // 200 = 228, while a single one of 50 gives 78 and is raised to 210.
    return {std::clamp(width, least_digits * digit, most_digits * digit),
            lines * fontMetrics().lineSpacing()};
}

} // namespace tessel
