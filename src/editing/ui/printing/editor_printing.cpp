/*
 * Runs the shared print preview for the artwork and for the circuit. Each function fills a page
 * layout from its own settings in the job's parameters, waits until the preview is closed, and
 * writes the layout back field by field. While the artwork preview is open, it can call back into
 * a dialog here that edits the same settings object; the circuit's callback comes from the caller.
 */
#include "editing/ui/printing/editor_printing.h"

#include "database/job.h"
#include "editing/ui/printing/print_preview.h"
#include "shell/forms/form_dialog.h"

namespace tessel {
namespace {

void add_layer_options(Form area, ArtworkPrintSettings& settings)
{
    Form layers = area.group("Print Layer Selection").grid(layer_count / 2);
    for (int layer = 0; layer < layer_count; ++layer)
        layers.check(std::to_string(layer), settings.layers[layer]);
    Form styles = area.across();
    styles.radios("Pads", settings.pads_filled, {"Pads Unfilled", "Pads Filled"});
    styles.radios("Holes", settings.drill_holes, {"Undrilled", "Show Drill Holes"});
    styles.radios("Tracks", settings.tracks_at_width, {"Narrow Tracks", "Tracks at Width"});
    area.check("Plot In Black", settings.in_black);
}

bool edit_artwork_print_features()
{
    ArtworkPrintSettings& settings = job_parameters().artwork_print;
    // A copy, because the dialog's fields are bound to the job's settings themselves. Confirming
    // without a change returns false, which spares the preview a redraw.
    const ArtworkPrintSettings before = settings;
    FormDialog dialog{"Artwork Print Feature Selection"};
    Form form = dialog.form();
    auto& drill_sheet =
        form.choice("Print Mode", settings.drill_sheet, {"Print Artwork Layers", "Print Drill Sheet"});
    // The two conditions complement each other: choice 0, the artwork layers, enables this column,
    // and the other choice enables the drill data box instead.
    add_layer_options(form.column().enabled_when([&] { return drill_sheet.value() == 0; }), settings);
    form.check("Drill Data", settings.drill_data).enabled_when([&] { return drill_sheet.value() != 0; });
    form.check("Board Profile", settings.board_profile);
    form.spin("Profile Line Size", settings.profile_size_index, 0, size_index_count - 1);
    return dialog.run() && settings != before;
}

} // namespace

void print_artwork()
{
    ArtworkPrintSettings& settings = job_parameters().artwork_print;
    const PageLayout layout = run_print_preview({
        .layout = {.shift = settings.shift,
                   .rotate = settings.rotate,
                   .mirror = settings.mirror,
                   .scale = settings.scale},
        .select_features = edit_artwork_print_features,
    });
    // Copying single fields leaves alone the features that the dialog may have changed in the same
    // object meanwhile.
    settings.shift = layout.shift;
    settings.rotate = layout.rotate;
    settings.mirror = layout.mirror;
    settings.scale = layout.scale;
}

void print_circuit(int page, std::function<bool()> select_features)
{
    CircuitPrintSettings& settings = job_parameters().circuit_print;
    const PageLayout layout = run_print_preview({
        .layout = {.shift = settings.shift, .rotate = settings.rotate, .scale = settings.scale, .page = page},
        .page_count = circuit_page_count,
        .can_mirror = false,
        .select_features = std::move(select_features),
    });
    // Mirroring is switched off for circuits, so there is nothing to store for it. The page is
    // stored, although the preview opened on the caller's page and not on the stored one.
    settings.shift = layout.shift;
    settings.rotate = layout.rotate;
    settings.scale = layout.scale;
    settings.page = layout.page;
}

} // namespace tessel
