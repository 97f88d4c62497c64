/*
 * Builds each dialog from its struct's fields, runs it, and turns the outcome into an optional
 * that is empty on cancel. Lists to pick one item from are sorted through a vector of places, so
 * that a chosen line can be led back to the caller's own order. Checked items skip this step
 * because their list is shown unsorted.
 */
#include "shell/dialogs/pick_dialogs.h"

#include "platform/text.h"
#include "shell/forms/form_dialog.h"
#include "shell/forms/form_list.h"

#include <QPushButton>

#include <algorithm>
#include <numeric>

namespace tessel {
namespace {

/// The places of the texts in alphabetical order, whatever their case.
std::vector<int> sorted_order(const std::vector<std::string>& texts)
{
    std::vector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    // Places are sorted in place of texts, and equal texts keep their order: "b", "A", "a" gives
    // 1, 2, 0.
    std::ranges::stable_sort(order, {}, [&](int place) { return to_lower(texts[place]); });
    return order;
}

std::vector<std::string> in_order(const std::vector<std::string>& texts, const std::vector<int>& order)
{
    std::vector<std::string> ordered;
    for (const int place : order)
        ordered.push_back(texts[place]);
    return ordered;
}

void select_first_beginning_with(FormList& list, const std::vector<std::string>& lines,
                                 std::string_view start)
{
    // `substr` stops at the end of a line shorter than `start`, so such a line simply fails to
    // match.
    const auto found = std::ranges::find_if(lines, [&](std::string_view line) {
        return equal_ignoring_case(line.substr(0, start.size()), start);
    });
    // An empty `start` matches the first line, so without this test a dialog with no preselection
    // would open with that line selected.
    if (!start.empty() && found != lines.end())
        list.select(static_cast<int>(found - lines.begin()));
}

} // namespace

std::optional<std::vector<int>> CCheckListDialog::run() const
{
    FormDialog dialog{caption};
    dialog.set_ok_text(ok_text);
    FormList& list = dialog.form().list("Items");
    list.set_lines(items);
    list.add_check_boxes();
    // Nothing is checked at the start. With OK tied to the check marks, an accepted result holds
    // at least one place.
    dialog.ok_button()->setEnabled(false);
    list.on_change([&] { dialog.ok_button()->setEnabled(!list.checked().empty()); });
    return dialog.run() ? std::optional{list.checked()} : std::nullopt;
}

std::optional<std::string> CComboPickDialog::run() const
{
    constexpr int longest_name = 6;
    std::string name;
    FormDialog dialog{caption};
    dialog.set_ok_text(ok_text);
    dialog.set_cancel_text(cancel_text);
    dialog.form().suggested_text("Name", name, in_order(items, sorted_order(items)), longest_name,
                                 LetterCase::upper);
    return dialog.run() ? std::optional{name} : std::nullopt;
}

std::optional<std::string> CQuestionDialog::run() const
{
    // `run` is const, so the field edits a copy, and the offered answer is unchanged if the dialog
    // is run again.
    std::string answer = text;
    FormDialog dialog{caption};
    dialog.form().text(prompt, answer, max_length, upper_case ? LetterCase::upper : LetterCase::as_typed);
    return dialog.run() ? std::optional{answer} : std::nullopt;
}

std::optional<int> CListPickDialog::run() const
{
    const std::vector<int> order = sorted_order(items);
    const std::vector<std::string> lines = in_order(items, order);

    FormDialog dialog{caption};
    dialog.set_ok_text(ok_text);
    dialog.set_cancel_text(cancel_text);
    FormList& list = dialog.form().list("Items");
    list.set_lines(lines);
    select_first_beginning_with(list, lines, selection);
    // This follows the preselection, so that OK starts enabled when a line was found.
    accept_on_selection(dialog, list);
    const auto line = dialog.run() ? list.selected() : std::nullopt;
    return line ? std::optional{order[*line]} : std::nullopt;
}

std::optional<std::string> CListPickDialog::run_for_text() const
{
    const auto place = run();
    return place ? std::optional{items[*place]} : std::nullopt;
}

void accept_on_selection(FormDialog& dialog, FormList& list)
{
    // The callbacks refer to `dialog` and `list`, which must live as long as the list can call
    // them.
    const auto follow_selection = [&] { dialog.ok_button()->setEnabled(list.selected().has_value()); };
    follow_selection();
    list.on_change(follow_selection);
    // `click` does nothing on a disabled button, so a double click with no selection can't accept
    // the dialog.
    list.on_double_click([&] { dialog.ok_button()->click(); });
}

} // namespace tessel
