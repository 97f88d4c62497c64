// The Edit and Tools commands of the wiring list.
#include "lists/editor/lists.h"
#include "lists/editor/wiring_list.h"
#include "platform/text.h"

#include <utility>

namespace tessel::list_editor {

// Selects the whole net, whichever of its rows the cursor is on. It climbs over continuation rows
// to the row that starts the net, then marks downwards until another net starts. With the cursor
// on the third row of a net of three, all three are marked.
void WiringList::select_current()
{
    if (!is_editing())
        return;
    int row = cursor().row;
    while (row > 0 && rows_[row].continuation)
        --row;
    do
        rows_[row++].selected = true;
    while (row < row_count() && rows_[row].continuation);
}

void WiringList::take_selected_rows()
{
    cut_selected(0, row_count());
    // When every net was cut, this leaves the cursor a row to stand on; otherwise it leaves a free
    // one at the end for typing.
    if (rows_.empty() || rows_.back().has_nodes())
        rows_.emplace_back();
}

void WiringList::paste_rows()
{
    if (current_row().continuation)
        return lists_.complain("Cannot paste cut net into the middle\nof the selected net",
                               "Net Paste Error");
    if (!end_edit())
        return;
    insert_cut_rows();
    ValidateAllNodes();
    resume();
}

void WiringList::join_nets()
{
    clear_marks();
    // The first row has no net above it to join. The row's own name is overwritten, and its
    // continuation rows follow it into the net above.
    if (cursor().row > 0)
        current_row().make_continuation();
}

void WiringList::split_net()
{
    const int rows_before = row_count();
    if (!end_edit())
        return;
    // Ending the edit may have dropped an emptied row, and then the cursor's row number means a
    // different row, which must not be split.
    if (row_count() < rows_before || !current_row().has_nodes())
        return resume();

    // From the name cell the whole row goes, as from its first node.
    const int nodes_kept = std::max(cursor().column - first_node_column, 0);
    // The new row is no continuation, so it starts an unnamed net that also takes the continuation
    // rows below. With the cursor in column 3, two nodes stay and the other three are swapped to
    // the front of the new row.
    WireRow split;
    const auto leaving = std::span{current_row().nodes}.subspan(nodes_kept);
    std::ranges::swap_ranges(leaving, split.nodes);

    const int new_row = cursor().row + 1;
    rows_.insert(rows_.begin() + new_row, split);
    begin_edit({new_row, first_node_column});
}

void WiringList::group_signal_names()
{
    if (!end_edit())
        return;
    // These are copies, so the rows can be cleared and rebuilt from them. Nets without nodes are
    // left out.
    std::vector<Net> sorted = nets();
    // False sorts before true, so power nets come last, and unnamed nets come first. Nets of the
    // same name keep their list order.
    std::ranges::stable_sort(sorted, {}, [&](const Net& net) {
        return std::pair<bool, std::string_view>{is_power_name(net.name.text), net.name.text};
    });

    std::vector<Net> grouped;
    for (const Net& net : sorted) {
        // Sorting has put equal names side by side, so a look at the last group is enough. Unnamed
        // nets are never merged with each other.
        if (net.name.empty() || grouped.empty() || grouped.back().name.text != net.name.text) {
            grouped.push_back(net);
            continue;
        }
        Net& group = grouped.back();
        group.nodes.insert(group.nodes.end(), net.nodes.begin(), net.nodes.end());
        // The planes know a power net by its index, so that one is kept.
        if (!is_power_name_index(group.name.meaning().value_or(unnamed_net)) &&
            is_power_name_index(net.name.meaning().value_or(unnamed_net)))
            group.name = net.name;
    }

    rows_.clear();
    for (const Net& net : grouped)
        AddNet(net);
    rows_.emplace_back();
    ValidateAllNodes();
    begin_edit({0, name_column});
}

// Whole cells are compared, and each search starts at the top, so repeating one shows the same
// match again.
bool WiringList::find(std::string_view text, int first_column, int last_column)
{
    for (int row = 0; row < row_count(); ++row) {
        for (int column = first_column; column <= last_column; ++column) {
            if (equal_ignoring_case(cell({row, column}).text, text)) {
                show_match({row, column});
                return true;
            }
        }
    }
    return false;
}

} // namespace tessel::list_editor
