// The Edit and Sort commands of the parts list.
#include "lists/editor/lists.h"
#include "lists/editor/parts_list.h"
#include "platform/text.h"

#include <tuple>

namespace tessel::list_editor {
namespace {

// Gives "R" for "R12". An ident without digits comes back whole.
std::string letters_of(const std::string& ident)
{
    return ident.substr(0, ident.find_first_of("0123456789"));
}

} // namespace

void PartsList::select_current()
{
    if (is_editing() && !current_row().ident.empty())
        current_row().selected = true;
}

// Only asks, and changes nothing. It is true without a question when no row is selected from the
// top of the view down, or when the wiring list doesn't use the part found.
bool PartsList::confirm_cut() const
{
    const auto first =
        std::find_if(rows_.begin() + top_row(), rows_.end(), [](const PartRow& row) { return row.selected; });
    return first == rows_.end() || !lists_.wiring.UsesPart(*first) ||
           lists_.confirm(
               strprintf("Part '%s' is referenced in the wiring list\n\nAre you sure you want to cut it",
                         first->ident.text.c_str()),
               "Cut Part");
}

void PartsList::take_selected_rows()
{
    cut_selected(top_row(), top_row() + rows_in_view);
    // Rows without a reference must not stay in the buffer: `paste_rows()` compares references,
    // and two missing ones count as equal, so such a row would clash with the empty last row.
    std::erase_if(cut_rows_, [](const PartRow& row) { return !row.ident.meaning(); });
    // Nodes that named a cut part have lost it and must be judged again.
    lists_.wiring.ValidateAllNodes();
}

void PartsList::paste_rows()
{
    if (!end_edit())
        return;
    // One clash holds back the whole buffer, which is kept for another try. Without a clash the
    // rows go in above the cursor's row and the buffer is emptied, so a cut can be pasted once.
    const auto clash = std::ranges::find_if(cut_rows_, [&](const PartRow& cut) {
        return std::ranges::any_of(
            rows_, [&](const PartRow& row) { return row.ident.meaning() == cut.ident.meaning(); });
    });
    if (clash == cut_rows_.end()) {
        insert_cut_rows();
        lists_.wiring.ValidateAllNodes();
    } else {
        lists_.complain(strprintf("The cut buffer contains part '%s'\n\nI cannot paste this part as it is "
                                  "already\nin the parts list",
                                  clash->ident.text.c_str()),
                        "Paste Part");
    }
    resume();
}

bool PartsList::find(std::string_view ident)
{
    for (int row = 0; row < row_count(); ++row) {
        if (equal_ignoring_case(rows_[row].ident.text, ident)) {
            // The result says that the ident exists, not that the cursor got there: a refused edit
            // keeps it where it is.
            show_match({row, ident_column});
            return true;
        }
    }
    return false;
}

void PartsList::sort_by(PartColumn column)
{
    if (!end_edit())
        return;
    // Rows without an ident sort last, as false comes before true. Then the column's text counts,
    // and within equal texts the prefix and the number, so R2 comes before R10. For the ident
    // column the text is left blank, since as text R10 would come first.
    std::ranges::stable_sort(rows_, {}, [&](const PartRow& row) {
        const std::string_view text = column == ident_column ? std::string_view{} : row.cell(column).text;
        return std::tuple{row.ident.empty(), text, job_part_prefix_index(lists_.prefixes(), row.ident.text),
                          job_part_ref_number(row.ident.text)};
    });
    // The cursor keeps its row number, not its part. Out of view it isn't resumed, because
    // `begin_edit()` would scroll back to it.
    resume_if_in_view();
}

void PartsList::toggle_position_edit()
{
    if (!end_edit())
        return;
    position_edit_allowed_ = !position_edit_allowed_;
    resume_if_in_view();
}

PartRef PartsList::current_ref() const
{
    return current_row().ident.meaning().value_or(PartRef{});
}

int PartsList::highest_row_of_prefix(int prefix) const
{
    // Other rows count as -1, below any part number. Some row must have the prefix, or the result
    // is simply row 0.
    const auto highest = std::ranges::max_element(rows_, {}, [&](const PartRow& row) {
        const auto ref = row.ident.meaning();
        return ref && ref->prefix == prefix ? ref->number : -1;
    });
    return static_cast<int>(highest - rows_.begin());
}

std::optional<RepeatOffer> PartsList::offer_repeat()
{
    if (!can_repeat() || !end_edit())
        return std::nullopt;
    resume();
    // With R1, R2 and R9 in the list, a repeat of R2 offers "R" and 10. At the maximum the offer
    // stays on the number in use, which `repeat()` then refuses.
    const int highest = rows_[highest_row_of_prefix(current_ref().prefix)].ident.meaning()->number;
    return RepeatOffer{letters_of(current_row().ident.text), std::min(highest + 1, max_part_number)};
}

Result<> PartsList::repeat(int first_number, int count)
{
    const int prefix = current_ref().prefix;
    const std::string letters = letters_of(current_row().ident.text);
    // The range includes both ends: 3 copies from 10 are 10, 11 and 12. All checks come before the
    // first change, so a failure leaves the list untouched.
    const int last_number = first_number + count - 1;
    if (last_number > max_part_number)
        return Failure{strprintf("Cannot create %s%d-%d\n\nMaximum part number is %d", letters.c_str(),
                                 first_number, last_number, max_part_number)};

    const bool in_use = std::ranges::any_of(rows_, [&](const PartRow& row) {
        const auto ref = row.ident.meaning();
        return ref && ref->prefix == prefix && ref->number >= first_number && ref->number <= last_number;
    });
    if (in_use && count == 1)
        return Failure{strprintf("Cannot create %s%d\n\nThe part reference is already in use",
                                 letters.c_str(), first_number)};
    if (in_use)
        return Failure{strprintf("Cannot create %s%d-%d\n\nNot all part references are available",
                                 letters.c_str(), first_number, last_number)};

    // The copies are gathered apart from the list, because inserting into `rows_` can invalidate
    // `model`. They take over neither its position nor its rotation.
    const PartRow& model = current_row();
    std::vector<PartRow> copies;
    for (int number = first_number; number <= last_number; ++number)
        copies.push_back({.ident = {letters + std::to_string(number), {prefix, number}},
                          .description = model.description,
                          .outline = model.outline,
                          .code = model.code,
                          .fixed = model.fixed,
                          .placed = model.placed});
    // Right behind the highest number of the prefix: with R1, R2 and C1, copies of R2 land before
    // C1.
    const int place = highest_row_of_prefix(prefix) + 1;
    rows_.insert(rows_.begin() + place, copies.begin(), copies.end());
    lists_.wiring.ValidateAllNodes();
    resume();
    return {};
}

} // namespace tessel::list_editor
