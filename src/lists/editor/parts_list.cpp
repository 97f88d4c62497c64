// Loading, storing and typing in the parts list.
#include "lists/editor/parts_list.h"

#include "database/units.h"
#include "geometry/orientation.h"
#include "lists/editor/lists.h"
#include "platform/text.h"

namespace tessel::list_editor {
namespace {

// The order must match the cells in `PartRow::cell()`, since both are indexed by the same column
// number.
constexpr Column part_columns[part_column_count] = {
    {.heading = " ID", .width = 6, .max_length = 6, .upper_case = true},
    {.heading = "Description", .width = 22, .max_length = max_part_type_length, .takes_spaces = true},
    {.heading = "Outline", .width = 8, .max_length = max_outline_name_length, .upper_case = true},
    {.heading = "Code", .width = 9, .max_length = max_part_code_length, .takes_spaces = true},
    {.heading = " X", .width = 7, .max_length = 7},
    {.heading = " Y", .width = 7, .max_length = 7},
    {.heading = "Rot", .width = 5, .max_length = 1},
};

std::string rotation_text(int rotation)
{
    return strprintf(" %3d", rotation);
}

} // namespace

// Must return the row's own cell and not a copy: `current_cell()` casts the const away and types
// into it. The column isn't checked against the range.
const Cell& PartRow::cell(int column) const
{
    const Cell* cells[part_column_count] = {&ident, &description, &outline, &code, &x, &y, &rotation};
    return *cells[column];
}

std::span<const Column> PartsList::columns() const
{
    return part_columns;
}

void PartsList::load(const PartList& parts)
{
    for (const PartRecord& part : parts)
        AddPart(part);
    keep_empty_last_row();
}

void PartsList::AddPart(const PartRecord& part)
{
    // The ident keeps its reference beside the text, so a part whose prefix is blank or stands
    // twice still goes back to the right one. An outline that the library lacks is marked at once,
    // and the loaded position is kept as it was for reading the lengths back later.
    rows_.push_back({.ident = {job_part_ref_text(lists_.prefixes(), part.ref), part.ref},
                     .description = {part.type},
                     .outline = {part.outline, !lists_.outline(part.outline)},
                     .code = {part.code},
                     .x = {units_format(part.position.x, lists_.metric())},
                     .y = {units_format(part.position.y, lists_.metric())},
                     .rotation = {rotation_text(part.rotation)},
                     .loaded_position = part.position,
                     .fixed = part.fixed,
                     .placed = part.placed});
}

PartList PartsList::records() const
{
    PartList parts;
    for (const PartRow& row : rows_) {
        // Leaves out the empty last row and any ident that was never accepted.
        if (!row.ident.meaning())
            continue;
        // The rotation is masked, so that a typed number can't bring other bits into the record.
        parts.push_back(
            {.ref = *row.ident.meaning(),
             .type = row.description.text,
             .outline = row.outline.text,
             .code = row.code.text,
             .position = {units_parse_keep(row.x.text, row.loaded_position.x, lists_.metric()),
                          units_parse_keep(row.y.text, row.loaded_position.y, lists_.metric())},
             .rotation = leading_int(row.rotation.text) & (orientation_turn_bits | orientation_mirror_bit),
             .fixed = row.fixed,
             .placed = row.placed});
    }
    return parts;
}

bool PartsList::has_bad_outlines() const
{
    return std::ranges::any_of(rows_, [](const PartRow& row) { return row.outline.invalid; });
}

bool PartsList::is_read_only(CellPosition at) const
{
    // An accepted ident is locked, except one that starts with '?'. Typing over that one drops its
    // reference, so it must pass `accept_ident()` again.
    const MeaningCell<PartRef>& ident = rows_[at.row].ident;
    if (at.column == ident_column)
        return ident.meaning() && !ident.text.starts_with('?');
    // Relies on X, Y and rotation being the last columns.
    return at.column >= x_column && !position_edit_allowed_;
}

std::string PartsList::as_text() const
{
    std::string text = "Part    Type                    Outline     Code         X       Y     Rot\n\n";
    for (const PartRow& row : rows_)
        text += strprintf("%-8s%-24s%-10s%-11s%-8s%-8s%s\n", row.ident.text.c_str(),
                          row.description.text.c_str(), row.outline.text.c_str(), row.code.text.c_str(),
                          row.x.text.c_str(), row.y.text.c_str(), row.rotation.text.c_str());
    return text;
}

// Keeps a row at the bottom for the next part, and adds another only when that one has a
// reference. It also means the list is never empty afterwards, which `arrive()` needs for its last
// row.
void PartsList::keep_empty_last_row()
{
    if (rows_.empty() || rows_.back().ident.meaning())
        rows_.emplace_back();
}

// The flag is ignored because ending an edit in this list never removes a row. Targets may lie
// outside the list: up from row 0 gives -1, which `begin_edit()` raises to 0, and `arrive()`
// limits the other end.
CellPosition PartsList::destination(CellKey key, bool)
{
    keep_empty_last_row();
    const auto [row, column] = cursor();
    switch (key) {
    case CellKey::next:
        return column == rotation_column ? CellPosition{row + 1, ident_column}
                                         : CellPosition{row, column + 1};
    case CellKey::previous:
        return {row, std::max(column - 1, 0)};
    case CellKey::up:
        return {row - 1, column};
    case CellKey::down:
        return {row + 1, column};
    case CellKey::enter:
        break;
    }
    return {row + 1, ident_column};
}

CellPosition PartsList::arrive(CellPosition at)
{
    keep_empty_last_row();
    // Any arrival clears the marks in view, so a row has to be selected after the cursor has come
    // to it.
    for (int row = top_row(); row < row_count() && in_view(row); ++row)
        rows_[row].selected = false;
    // Row 12 in a list of 10 becomes row 9. A row without an ident takes the cursor only in its
    // ident column, so the ident has to be typed first.
    const int row = std::min(at.row, row_count() - 1);
    return {row, rows_[row].ident.empty() ? ident_column : at.column};
}

bool PartsList::accept_edit()
{
    PartRow& row = current_row();
    switch (cursor().column) {
    case ident_column:
        if (accept_ident())
            return true;
        // The refused text is wiped, and as an empty ident is accepted, the next attempt to leave
        // the cell succeeds.
        row.ident = {};
        return false;
    case outline_column:
        if (accept_outline())
            return true;
        row.outline = {};
        // Without an outline the part has no pins, so its nodes must be judged again.
        lists_.wiring.ValidateAllNodes();
        return false;
    case x_column:
        reformat_length(row.x, row.loaded_position.x);
        break;
    case y_column:
        reformat_length(row.y, row.loaded_position.y);
        break;
    case rotation_column:
        row.rotation.text = rotation_text(leading_int(row.rotation.text));
        break;
    default:
        break;
    }
    return true;
}

// Parses and formats again, so the cell shows how the typed text was read, in the units of the
// list.
void PartsList::reformat_length(Cell& length, int loaded) const
{
    length.text = units_format(units_parse_keep(length.text, loaded, lists_.metric()), lists_.metric());
}

bool PartsList::accept_ident()
{
    MeaningCell<PartRef>& ident = current_row().ident;
    // An ident whose text is unchanged passes without the duplicate check, so loaded parts with
    // equal idents don't trap the cursor.
    if (ident.empty() || ident.meaning())
        return true;
    // Comes before the prefix check, so the user isn't asked to add a prefix for an ident that is
    // refused anyway.
    if (is_ident_taken(ident.text)) {
        lists_.complain(strprintf("Part '%s' already exists", ident.text.c_str()));
        return false;
    }
    const auto ref = lists_.pw_check_part_ident(ident.text);
    if (!ref) {
        lists_.complain("Invalid part ident");
        return false;
    }
    // With the reference set, the row counts as a part: it is saved, and its ident is locked.
    ident = {ident.text, *ref};
    return true;
}

/// R01 is taken when R1 is.
bool PartsList::is_ident_taken(const std::string& ident) const
{
    const PartRef ref{job_part_prefix_index(lists_.prefixes(), ident), job_part_ref_number(ident)};
    return std::ranges::any_of(rows_, [&](const PartRow& row) {
        // The row being edited doesn't clash with itself. With an unknown prefix only the texts
        // are compared.
        return &row != &current_row() && (equal_ignoring_case(row.ident.text, ident) ||
                                          (ref.prefix != 0 && row.ident.meaning() == ref));
    });
}

bool PartsList::accept_outline()
{
    const auto name = lists_.pw_check_outline(current_row().outline.text);
    if (name)
        return change_outline(*name);
    // The user picked nothing. The name stays, marked as bad, and the cursor may leave; its nodes
    // are judged again.
    current_row().outline.invalid = true;
    lists_.wiring.ValidateAllNodes();
    return true;
}

// False only when the user declines. `accept_edit()` then blanks the outline, while
// `pick_outline()` leaves the old one in place.
bool PartsList::change_outline(const std::string& name)
{
    if (!lists_.ConfirmOutlineChange(current_row(), name))
        return false;
    current_row().outline = {name};
    lists_.wiring.ValidateAllNodes();
    return true;
}

void PartsList::pick_outline()
{
    if (current_row().ident.empty())
        return;
    // An empty name matches no outline, so this goes straight to the user's choice.
    if (const auto name = lists_.pw_check_outline({}))
        change_outline(*name);
}

} // namespace tessel::list_editor
