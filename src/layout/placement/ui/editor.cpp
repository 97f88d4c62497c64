/*
 * Gives the placement modes their common services: the shared editor object with its colours, a
 * part's reference text, and messages.
 */
#include "layout/placement/ui/editor.h"

#include "database/job.h"
#include "editing/ui/input.h"
#include "editing/ui/view_commands.h"

namespace tessel::placement {

PlacementEditor::PlacementEditor(PlacementState prepared)
    : state(std::move(prepared)), colours(lay_load_colours(job_parameters()))
{
}

void PlacementEditor::emphasise(Emphasis wanted)
{
    // Stored before the redraw, because drawing the picture reads it from the editor.
    emphasis = std::move(wanted);
    view_redraw();
}

std::string PlacementEditor::reference(int part) const
{
    return job_part_ref_text(job_parameters().prefixes, state.parts[part].ref);
}

void lay_show_part_in_bar(PlacementEditor& editor, int part)
{
    const PartRecord& record = editor.state.parts[part];
    editor.bar.lay_bar_set_text(editor.reference(part) + "  " + record.outline + "  " + record.type);
}

void lay_complain(std::string_view message, int tenths_of_a_second)
{
    // The wait comes last, with the message already up; the default of 20 tenths holds it for two
    // seconds.
    ui_show_prompt(message);
    graf_bell();
    vdu_delay(tenths_of_a_second);
}

} // namespace tessel::placement
