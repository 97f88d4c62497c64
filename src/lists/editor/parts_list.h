// The parts list as rows of texts: one for each part, and an empty one at the end.
#pragma once

#include "database/parts.h"
#include "lists/editor/list_model.h"
#include "platform/result.h"

#include <array>

namespace tessel::list_editor {

class Lists;

enum PartColumn {
    ident_column,
    description_column,
    outline_column,
    code_column,
    x_column,
    y_column,
    rotation_column
};
constexpr int part_column_count = rotation_column + 1;

struct PartRow {
    MeaningCell<PartRef> ident{};
    Cell description{};
    Cell outline{};
    Cell code{};
    Cell x{};
    Cell y{};
    Cell rotation{};
    Point loaded_position{}; // Kept while its texts, which may be rounded, are not changed.
    bool fixed = false;
    bool placed = false;
    bool selected = false;

    const Cell& cell(int column) const;
};

/// What Repeat Part proposes for the current part.
struct RepeatOffer {
    std::string prefix;
    int first_number;
};

class PartsList final : public RowList<PartRow> {
public:
    explicit PartsList(Lists& lists) : RowList({0, ident_column}), lists_(lists) {}

    void load(const PartList& parts);
    /// The rows that have an ident. The edit must have been ended.
    PartList records() const;
    bool has_bad_outlines() const;

    std::span<const Column> columns() const override;
    const Cell& cell(CellPosition at) const override { return rows_[at.row].cell(at.column); }
    bool is_read_only(CellPosition at) const override;
    std::string as_text() const override;

    void select_current() override;
    /// Asks before a part that the wiring list uses is cut.
    bool confirm_cut() const;
    void paste_rows() override;

    /// Lets the user choose the current part's outline.
    void pick_outline();
    /// False when there is no such part.
    bool find(std::string_view ident);
    void sort_by(PartColumn column);

    bool position_edit_allowed() const { return position_edit_allowed_; }
    void toggle_position_edit();

    bool can_repeat() const { return is_editing() && !current_row().ident.empty(); }
    /// Nothing when the edit is refused.
    std::optional<RepeatOffer> offer_repeat();
    Result<> repeat(int first_number, int count);

private:
    bool accept_edit() override;
    CellPosition destination(CellKey key, bool row_deleted) override;
    CellPosition arrive(CellPosition at) override;
    void take_selected_rows() override;

    void AddPart(const PartRecord& part);
    void keep_empty_last_row();
    bool accept_ident();
    bool is_ident_taken(const std::string& ident) const;
    bool accept_outline();
    bool change_outline(const std::string& name);
    void reformat_length(Cell& length, int loaded) const;
    PartRef current_ref() const;
    int highest_row_of_prefix(int prefix) const;

    Lists& lists_;
    bool position_edit_allowed_ = false;
};

} // namespace tessel::list_editor
