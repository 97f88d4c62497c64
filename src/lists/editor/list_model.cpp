/*
 * Every command that moves the cursor or changes rows goes through the same gate. `end_edit()`
 * lets the derived list check the cell through `accept_edit()`, and a refusal stops the command
 * while the edit stays open. Only then does `begin_edit()` hand the target to `arrive()`, which
 * picks the cell where the cursor rests.
 */
#include "lists/editor/list_model.h"

#include "platform/text.h"

namespace tessel::list_editor {

bool ListModel::has_selection_in_view() const
{
    for (int row = top_row_; row < row_count() && in_view(row); ++row)
        if (is_selected(row))
            return true;
    return false;
}

void ListModel::type(std::string_view text)
{
    if (!editing_)
        resume();
    if (is_read_only(cursor_))
        return;
    const Column& column = columns()[cursor_.column];
    std::string typed = column.upper_case ? to_upper(text) : std::string{text};
    std::erase_if(typed,
                  [&](unsigned char letter) { return letter < ' ' || (letter == ' ' && column.upper_case); });
    // A number is shown wider than it may be typed, and can still be shortened from there.
    const size_t longest = std::max<size_t>(column.max_length, current_cell().text.size());
    current_cell().text = typed.substr(0, longest);
}

bool ListModel::end_edit()
{
    if (editing_ && !accept_edit())
        return false;
    editing_ = false;
    return true;
}

void ListModel::begin_edit(CellPosition at)
{
    cursor_ = arrive({std::max(at.row, 0), at.column});
    // Scrolls just far enough: with the top at 0 and the cursor sent to row 30, the lower bound 30
    // - 25 + 1 makes 6 the top row.
    top_row_ = std::clamp(top_row_, std::max(cursor_.row - rows_in_view + 1, 0), cursor_.row);
    editing_ = true;
}

void ListModel::press(CellKey key)
{
    const int rows_before = row_count();
    if (end_edit())
        begin_edit(destination(key, row_count() < rows_before));
}

void ListModel::click(CellPosition at)
{
    const int rows_before = row_count();
    if (at != cursor_ && !end_edit())
        return;
    // Ending the edit may have removed the cursor's row. Rows below it have then moved up by one,
    // so the target must follow.
    if (row_count() < rows_before && at.row > cursor_.row)
        --at.row;
    begin_edit(at);
}

void ListModel::show_match(CellPosition at)
{
    const bool was_in_view = in_view(at.row);
    click(at);
    if (!was_in_view)
        top_row_ = std::max(cursor_.row - rows_in_view / 2, 0);
}

void ListModel::scroll_to(int top_row)
{
    const bool cursor_stays_in_view = cursor_.row >= top_row && cursor_.row < top_row + rows_in_view;
    if (cursor_stays_in_view || end_edit())
        top_row_ = std::clamp(top_row, 0, row_count() - 1);
}

void ListModel::cut_rows()
{
    if (!end_edit())
        return;
    CellPosition gap{0, cursor_.column};
    while (gap.row < row_count() && !(is_selected(gap.row) && gap.row >= top_row_))
        ++gap.row;
    // Goes back to the start of the run of selected rows, which may lie above the view;
    // `begin_edit()` then scrolls up to it.
    while (gap.row > 0 && is_selected(gap.row - 1))
        --gap.row;
    take_selected_rows();
    if (top_row_ >= row_count())
        top_row_ = std::max(row_count() - rows_in_view, 0);
    begin_edit(gap);
}

} // namespace tessel::list_editor
