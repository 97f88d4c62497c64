// What the two lists have in common: a cursor whose edit must end before it moves, a view of 25 rows,
// marked rows and a cut buffer.
#pragma once

#include "lists/editor/cell.h"

#include <algorithm>
#include <span>
#include <vector>

namespace tessel::list_editor {

constexpr int rows_in_view = 25;

enum class CellKey { next, previous, up, down, enter };

class ListModel {
public:
    ListModel(const ListModel&) = delete;
    ListModel& operator=(const ListModel&) = delete;
    virtual ~ListModel() = default;

    virtual std::span<const Column> columns() const = 0;
    virtual int row_count() const = 0;
    virtual const Cell& cell(CellPosition at) const = 0;
    virtual bool is_read_only(CellPosition at) const = 0;
    virtual bool is_selected(int row) const = 0;
    /// As it is saved and printed.
    virtual std::string as_text() const = 0;

    CellPosition cursor() const { return cursor_; }
    bool is_editing() const { return editing_; }
    int top_row() const { return top_row_; }
    bool in_view(int row) const { return row >= top_row_ && row < top_row_ + rows_in_view; }
    bool has_selection_in_view() const;

    /// Brings the current cell into view and edits it.
    void resume() { begin_edit(cursor_); }
    /// Replaces the text of the current cell, as far as its column allows.
    void type(std::string_view text);
    /// Checks the cell being edited. False when it is refused; the cell is then still being edited.
    bool end_edit();

    /// Each of these ends the edit first where it must, and does nothing more after a refusal.
    void press(CellKey key);
    void click(CellPosition at);
    void scroll_to(int top_row);
    void cut_rows();

    /// A double click: marks the current part or net.
    virtual void select_current() = 0;
    virtual void paste_rows() = 0;
    virtual bool has_cut_rows() const = 0;
    virtual void forget_cut_rows() = 0;

protected:
    explicit ListModel(CellPosition cursor) : cursor_(cursor) {}

    /// Edits the cell that a cursor sent to `at` comes to rest in, and scrolls just enough to show it.
    void begin_edit(CellPosition at);
    /// Goes to what a search has found; out of view, it comes to the middle.
    void show_match(CellPosition at);

    virtual bool accept_edit() = 0;
    /// Where a key leads, once the edit has ended. `row_deleted` says that this took the cursor's row away.
    virtual CellPosition destination(CellKey key, bool row_deleted) = 0;
    /// Called on every arrival in a cell. Gives the cell in which the cursor may stay.
    virtual CellPosition arrive(CellPosition at) = 0;
    virtual void take_selected_rows() = 0;

    Cell& current_cell() { return const_cast<Cell&>(cell(cursor_)); }
    void resume_if_in_view()
    {
        if (in_view(cursor_.row))
            resume();
    }

private:
    CellPosition cursor_;
    int top_row_ = 0;
    bool editing_ = false;
};

/// The rows themselves. A `Row` has a `selected` mark.
template <typename Row>
class RowList : public ListModel {
public:
    std::span<const Row> rows() const { return rows_; }
    int row_count() const override { return static_cast<int>(rows_.size()); }
    bool is_selected(int row) const override { return rows_[row].selected; }
    bool has_cut_rows() const override { return !cut_rows_.empty(); }
    void forget_cut_rows() override { cut_rows_.clear(); }

protected:
    using ListModel::ListModel;

    Row& current_row() { return rows_[cursor().row]; }
    const Row& current_row() const { return rows_[cursor().row]; }

    /// The selected rows from `first` up to but not including `end` become the cut buffer.
    void cut_selected(int first, int end)
    {
        const auto stop = rows_.begin() + std::min(end, row_count());
        const auto taken =
            std::stable_partition(rows_.begin() + first, stop, [](const Row& row) { return !row.selected; });
        cut_rows_.assign(taken, stop);
        rows_.erase(taken, stop);
        for (Row& row : cut_rows_)
            row.selected = false;
    }

    void insert_cut_rows()
    {
        rows_.insert(rows_.begin() + cursor().row, cut_rows_.begin(), cut_rows_.end());
        cut_rows_.clear();
    }

    std::vector<Row> rows_;
    std::vector<Row> cut_rows_;
};

} // namespace tessel::list_editor
