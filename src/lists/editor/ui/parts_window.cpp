/*
 * Adapts the common list window to the parts list: it adds the style and commands that this list
 * has, and the dialogs for finding and repeating a part. Handlers are registered in the
 * constructor and reached through run, which completes the typing before all but the clipboard
 * commands.
 */
#include "lists/editor/ui/parts_window.h"

#include "platform/ui/message_box.h"
#include "shell/forms/form_dialog.h"

namespace tessel::list_editor {
namespace {

const QColor selected_grey{128, 128, 128};

// The colour function keeps a reference to the list, which must therefore outlive the window.
PaneStyle parts_style(const PartsList& parts)
{
    return {.margin_characters = 1, .heading_alignment = Qt::AlignLeft, .colours = [&parts](CellPosition at) {
                return parts.is_selected(at.row) ? CellColours{.background = selected_grey} : CellColours{};
            }};
}

} // namespace

CPartslistEditor::CPartslistEditor(PartsList& parts)
    : ListWindow(parts, "Parts List", "Tessel 2 Partslist", parts_style(parts)), parts_(parts)
{
    // Copy works on a cell's text, so it is off while selected rows are in view; rows can be cut
    // but not copied.
    handle(ListCommand::copy,
           {[this] { copy_text(); }, [this] { return !parts_.has_selection_in_view() && can_copy_text(); }});
    handle(ListCommand::find_part, {[this] { find_part(); }});
    handle(ListCommand::repeat_part, {[this] { repeat_part(); }, [this] { return parts_.can_repeat(); }});
    handle(ListCommand::allow_position_edit, {.run = [this] { parts_.toggle_position_edit(); },
                                              .checked = [this] { return parts_.position_edit_allowed(); }});
    handle(ListCommand::sort_by_ident, {[this] { parts_.sort_by(ident_column); }});
    handle(ListCommand::sort_by_description, {[this] { parts_.sort_by(description_column); }});
    handle(ListCommand::sort_by_outline, {[this] { parts_.sort_by(outline_column); }});
    handle(ListCommand::sort_by_code, {[this] { parts_.sort_by(code_column); }});
}

void CPartslistEditor::right_click(CellPosition at)
{
    if (at.column != outline_column || parts_.is_selected(at.row))
        return;
    // The click may be refused because of the edit in the cell being left. The cursor then isn't
    // at the clicked cell, and picking would change the wrong part's outline.
    parts_.click(at);
    if (parts_.cursor() == at)
        parts_.pick_outline();
}

void CPartslistEditor::find_part()
{
    const std::string ident = ask_what_to_find("Find Part");
    if (!ident.empty() && !parts_.find(ident))
        say_not_found(ident, "Find Part");
}

void CPartslistEditor::repeat_part()
{
    // Nothing comes back when the edit is refused, and then no dialog opens.
    auto offer = parts_.offer_repeat();
    if (!offer)
        return;
    FormDialog dialog{"Repeat Part"};
    Form start = dialog.form().across();
    start.spin("Start at part ident :  " + offer->prefix, offer->first_number, 1, max_part_number);
    Form repeat = dialog.form().across();
    // The count is a member, so the next dialog starts from the number used before.
    repeat.spin("Repeat :", repeat_count_, 1, max_part_number - 1);
    repeat.note("times");
    if (!dialog.run())
        return;
    // The spins limit each number by itself. Whether the two fit together is for repeat to judge,
    // and its reason is shown when it refuses.
    if (const Result<> repeated = parts_.repeat(offer->first_number, repeat_count_); !repeated)
        show_message(repeated.reason(), "Cannot repeat part", MessageIcon::warning);
}

} // namespace tessel::list_editor
