// A list box of Latin-1 lines, whose tabs part them into columns.
#pragma once

#include <QTreeWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tessel {

/// Lines are counted from 0 in the order given. Listeners must not throw.
class FormList : public QTreeWidget {
public:
    explicit FormList(const std::vector<std::string>& headings = {});

    /// Replaces the contents and leaves nothing selected.
    void set_lines(const std::vector<std::string>& lines);

    std::optional<int> selected() const;
    void select(int line);

    /// Gives every line an unchecked check box.
    void add_check_boxes();
    std::vector<int> checked() const;

    /// Called when the selection or a check box changes.
    void on_change(std::function<void()> listener);

    void on_double_click(std::function<void()> listener);

    QSize sizeHint() const override;
};

} // namespace tessel
