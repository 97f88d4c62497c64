// The Hilight menu: showing chosen nets in a colour of their own.
#include "database/job.h"
#include "editing/ui/text_mode/prompts.h"
#include "editing/ui/view.h"
#include "layout/artwork/ui/groups.h"

namespace tessel {
namespace {

// The editor keeps a layer index, not a colour, so the colour is looked up anew for each request
// and follows a change in the job's layer colours.
int highlight_colour(const ArtEditor& editor)
{
    return job_parameters().layer_colours[editor.highlight_colour_layer].colour;
}

// Outcomes are told in order, so with several of them the last prompt is the one left standing.
// The redraw comes once, after any centring.
void tell(const std::vector<HighlightOutcome>& outcomes)
{
    for (const HighlightOutcome& outcome : outcomes) {
        ui_show_prompt(outcome.prompt);
        if (outcome.bell)
            graf_bell();
        if (outcome.centre)
            view_centre_on(*outcome.centre);
    }
    view_redraw();
}

Command selected_nets(ArtEditor& editor)
{
    ui_show_prompt("Click on nets to toggle highlighting on/off");
    return for_each_click([&](Point at) {
        // The braces make a list of one, since tell also serves the search by name, which hands it
        // a whole list.
        tell({art_toggle_picked_net(editor.highlights, editor.board, at, highlight_colour(editor))});
    });
}

Command by_part_code(ArtEditor& editor)
{
    const auto pin = vdu_prompt_pin_code("Enter part code for highlight i.e IC1.7 - ");
    // An empty answer, or one that names no pin, changes nothing and rings no bell; the mode goes
    // on to wait for a command.
    if (pin && pin->names_a_pin())
        tell({art_highlight_by_pin(editor.highlights, editor.board, pin->text, highlight_colour(editor))});
    return wait_for_command();
}

Command by_signal_name(ArtEditor& editor)
{
    if (const auto name = vdu_prompt_signal_name("Enter signal name for highlight i.e GND - "))
        tell(art_highlight_by_name(editor.highlights, editor.board, *name, highlight_colour(editor)));
    return wait_for_command();
}

Command art_clear_highlights(ArtEditor& editor)
{
    editor.highlights.clear();
    view_redraw();
    return Command::none;
}

Command art_choose_highlight_colour(ArtEditor& editor)
{
    ui_show_prompt("Choose a colour for net highlighting");
    int& chosen = editor.highlight_colour_layer;
    // The panel's hit test covers 19 rows, though no extra texts are given here. A click on row 17
    // therefore still arrives and keeps the old choice, so the index can't run past the layers.
    return editor.run_panel({.is_marked = [&chosen](int layer) { return layer == chosen; },
                             .on_click = [&chosen](int row) { chosen = row < layer_count ? row : chosen; }});
}

} // namespace

Command art_highlight_mode(ArtEditor& editor)
{
    ui_show_prompt({});
    const Command next = run_group({
        art_stay_in_group(Command::group_hilight),
        {Command::hilight_selected_nets, "HILITE:NETS", editor.runs(selected_nets)},
        {Command::hilight_by_part_code, "HILITE:PARTCODE", editor.runs(by_part_code)},
        {Command::hilight_by_signal_name, "HILITE:SIGNAM", editor.runs(by_signal_name)},
        {Command::hilight_clear_all, {}, editor.runs(art_clear_highlights)},
        {Command::hilight_select_colour, "HILITE:COLOUR", editor.runs(art_choose_highlight_colour)},
    });
    editor.clear_foreground();
    return next;
}

} // namespace tessel
