// The Fix/Unfix menu, and the search for a part by its code.
#include "database/job.h"
#include "editing/ui/text_mode/prompts.h"
#include "layout/placement/part_edits.h"
#include "layout/placement/part_pattern.h"
#include "layout/placement/ui/menus.h"
#include "layout/placement/ui/picture.h"
#include "platform/ui/message_box.h"
#include "shell/command_queue.h"

#include <utility>

namespace tessel::placement {
namespace {

constexpr int max_pattern_length = 6;
constexpr int max_search_length = 5;

/// A part just fixed shows it until the next redraw, even while Show Fixed is off.
void lay_set_fixed(PlacementEditor& editor, bool fixed, int part)
{
    PartRecord& record = editor.state.parts[part];
    // Unplaced parts keep their flag, whichever command asks, and a part already in the wanted
    // state is not drawn again.
    if (!record.placed || record.fixed == fixed)
        return;
    record.fixed = fixed;
    lay_draw_outline(editor, part, fixed ? ColourItem::fixed_outlines : ColourItem::normal_outlines);
}

Command fix_selected(PlacementEditor& editor, bool fixed)
{
    return for_each_click(fixed ? "Click on parts to be fixed" : "Click on parts to be unfixed",
                          [&](Point at) {
                              // A click that hits no placed part is ignored and the mode goes on.
                              if (const auto part = lay_pick_placed_part(editor.state, at))
                                  lay_set_fixed(editor, fixed, *part);
                          });
}

Command fix_by_pattern(PlacementEditor& editor, bool fixed)
{
    ui_show_prompt("Enter part ident search pattern");
    // No answer counts as an empty one, and an empty one gives no error message below.
    const std::string typed =
        vdu_prompt_text("Enter part code (eg. IC3*)", {}, max_pattern_length).value_or("");
    // Takes down the request first, so that an error message shown further on is what remains in
    // the pane.
    ui_show_prompt({});
    // The entry is brought into normal form once, against the job's prefixes, and then compared
    // with the full reference text of each part, such as "IC1".
    if (const auto pattern = lay_normalise_pattern(job_parameters().prefixes, typed)) {
        for (int part = 0; part < editor.state.part_count(); ++part) {
            if (lay_match_pattern(editor.reference(part), *pattern))
                lay_set_fixed(editor, fixed, part);
        }
    } else if (!typed.empty()) {
        ui_show_prompt("Invalid part code");
        graf_bell();
    }
    return Command::none;
}

Command fix_all(PlacementEditor& editor, bool fixed)
{
    const char* question = fixed ? "Please confirm \"Fix All Parts\"" : "Please confirm \"Unfix All Parts\"";
    if (ask(question, fixed ? "Fix All" : "Unfix All", Buttons::ok_cancel, MessageIcon::warning) ==
        Answer::ok) {
        // Goes through the whole list, but unplaced parts are passed over by lay_set_fixed.
        for (int part = 0; part < editor.state.part_count(); ++part)
            lay_set_fixed(editor, fixed, part);
    }
    return Command::none;
}

void toggle_show_fixed(PlacementState& state)
{
    state.show_fixed = !state.show_fixed;
    // The switch decides the colour of fixed outlines in draw_outlines, so the whole picture has
    // to be drawn again.
    view_redraw();
}

/// Unlike a plain row, this leaves in the prompt pane the reason for which a mode has ended by itself.
EditorMode row_with_last_word(Command command, std::string word, std::function<Command()> mode)
{
    // The row's own word is left empty because the lambda shows and clears the word itself. Both
    // `word` and `mode` are moved into the lambda, which outlives this call as part of the mode
    // table.
    return {command, {}, [command, word = std::move(word), mode = std::move(mode)] {
                ui_show_mode_word(word);
                ui_show_prompt({});
                mod_set_last_command(command);
                const Command next = mode();
                ui_show_mode_word({});
                // Only a follow-up command clears the pane. If the mode ends by itself, a message
                // such as "Invalid part code" stays to be read.
                if (is_command(next))
                    ui_show_prompt({});
                return next;
            }};
}

} // namespace

// fixed_message_shown records whether the last part checked was refused. After a refusal, the next
// free part clears the old message and resets the flag; further free parts leave the prompt pane
// alone, so that a mode's own prompt is not wiped out.
bool lay_check_not_fixed(PlacementEditor& editor, int part)
{
    const bool fixed = editor.state.parts[part].fixed;
    if (fixed)
        lay_complain("Component is fixed");
    else if (editor.fixed_message_shown)
        ui_show_prompt({});
    editor.fixed_message_shown = fixed;
    return !fixed;
}

void lay_find_part(PlacementEditor& editor)
{
    const std::string typed =
        vdu_prompt_text("Enter part code for search - ", {}, max_search_length).value_or("");
    // An empty entry, or one that begins with a space, ends the search without a message.
    if (typed.empty() || typed.front() == ' ')
        return;
    const PartRef ref{job_part_prefix_index(job_parameters().prefixes, typed), job_part_ref_number(typed)};
    const PartList& parts = editor.state.parts;
    // A zero prefix index or a zero number means that the entry names no part, so the list is not
    // searched and "not found" is reported.
    const PartRecord* part = ref.prefix != 0 && ref.number != 0 ? job_find_part(parts, ref) : nullptr;
    if (!part || !part->placed) {
        // A part that is in the list but not on the board has no position to show, and gets its
        // own message.
        lay_complain(typed + (part ? " not placed." : " not found."));
        return;
    }
    // The pan comes before the outline, so that the outline is drawn in the new view. It is not
    // part of the emphasis and therefore lasts only until the next redraw.
    view_pan_to(part->position);
    // The index is worked out from the pointer's distance to the start of the list, so
    // job_find_part has to return an element of `parts` itself and not a copy.
    lay_draw_outline(editor, static_cast<int>(part - parts.data()), ColourItem::bold_outlines);
}

ModeTable lay_fix_family(PlacementEditor& editor)
{
    using enum Command;
    // The rows hold the editor by reference, so the table must not outlive it. lay_pin_swap and
    // lay_gate_swap need the placement:: prefix, because `using enum` brings enumerators of the
    // same names into this scope.
    return {
        {lay_fix_selected, "FIX:SEL", [&] { return fix_selected(editor, true); }},
        {lay_unfix_selected, "UNFIX:SEL", [&] { return fix_selected(editor, false); }},
        row_with_last_word(lay_fix_by_part_code, "FIX:BYID", [&] { return fix_by_pattern(editor, true); }),
        row_with_last_word(lay_unfix_by_part_code, "UNFIX:BYID",
                           [&] { return fix_by_pattern(editor, false); }),
        {lay_fix_all, "FIX:ALL", [&] { return fix_all(editor, true); }},
        {lay_unfix_all, "UNFIX:ALL", [&] { return fix_all(editor, false); }},
        row_with_last_word(lay_show_fixed, {}, at_once([&] { toggle_show_fixed(editor.state); })),
        {lay_find, "PARTS:FIND", at_once([&] { lay_find_part(editor); })},
        row_with_last_word(lay_pin_swap, "PARTS:PINSWP", [&] { return placement::lay_pin_swap(editor); }),
        row_with_last_word(lay_gate_swap, "PARTS:GATESWP", [&] { return placement::lay_gate_swap(editor); }),
    };
}

} // namespace tessel::placement
