/*
 * Builds and runs two dialogs, one for a circuit's page sizes, drawing sizes and colours, the
 * other for the features to print. The circuit dialog works on a copy of the header, which
 * replaces the original only on OK. The print dialog is bound to the job's own settings and
 * compares them with a copy taken beforehand. Their results tell the caller whether something
 * relevant has changed.
 */
#include "schematic/editor/ui/settings_dialogs.h"

#include "database/job.h"
#include "editing/ui/colour_dialogs.h"
#include "platform/text.h"
#include "schematic/editor/ui/page_drawing.h"
#include "shell/forms/form_dialog.h"

namespace tessel::circuit_editor {

namespace {

void add_swatch(Form& form, std::string_view label, int& choice)
{
    auto* swatch = new CColourSwatch(editor_colour(choice));
    // The handler keeps a reference to `choice`, which must therefore outlive the dialog. Leaving
    // the colour picker without a colour keeps the present choice.
    QObject::connect(swatch, &QAbstractButton::clicked, [swatch, &choice] {
        choice = col_pick_colour("Select Colour for circuit feature", editor_colours(), swatch->colour())
                     .value_or(choice);
        swatch->SetColour(editor_colour(choice));
    });
    form.add(label, swatch);
}

class CCircuitSetupDlg : public FormDialog {
public:
    /// The colours are written at once, the rest on OK.
    explicit CCircuitSetupDlg(CircuitHeader& header) : FormDialog("Circuit Setup")
    {
        Form sides = form().across();
        add_page_sizes(sides.group("Page Sizes"), header);
        Form right = sides.column();
        add_sizes(right.group("Sizes"), header);
        add_colours(right.group("Colours"), header.colours);
    }

private:
    static void add_page_sizes(Form area, CircuitHeader& header)
    {
        // Page 1 edits page_sizes[0], and so on up to the last page.
        for (int page = 1; page <= circuit_page_count; ++page)
            area.choice(strprintf("Page %d", page), header.page_sizes[page - 1],
                        {"A1", "A2", "A3", "A4", "A5"}, 1);
    }

    static void add_sizes(Form area, CircuitHeader& header)
    {
        constexpr int largest_size = 999;
        area.integer("Bus Width (mil)", header.bus_width, 0, largest_size);
        area.integer("Junction Size (mil)", header.junction_size, 0, largest_size);
        area.integer("Signal Name Height (mil)", header.signal_name_height, 0, largest_size);
        // The choices end at 6, the highest value that open_schematic lets through; the two limits
        // have to change together.
        area.choice("Text On At Zoom", header.text_on_zoom, {"0", "1", "2", "3", "4", "5", "6"});
    }

    static void add_colours(Form area, CircuitColours& colours)
    {
        add_swatch(area, "Symbols", colours.symbols);
        add_swatch(area, "Connections", colours.connections);
        add_swatch(area, "Text", colours.text);
        add_swatch(area, "Highlight", colours.highlight);
        add_swatch(area, "Non-Electrical", colours.non_electrical);
    }
};

} // namespace

bool edit_circuit_setup(CircuitHeader& header)
{
    // Swatches write their colours before OK is pressed, so the dialog gets a copy and Cancel can
    // simply drop it.
    CircuitHeader edited = header;
    // A negative value matches none of the choices offered, so the default is shown instead. On OK
    // this replacement counts as a change; on Cancel the header keeps its negative value.
    if (edited.text_on_zoom < 0)
        edited.text_on_zoom = new_circuit_header().text_on_zoom;
    if (!CCircuitSetupDlg{edited}.run())
        return false;
    // Copying the page sizes first takes them out of the comparison below. If only a page size was
    // edited, the old and new headers are then equal and the result is false; a bus width going
    // from 10 to 20 makes it true.
    header.page_sizes = edited.page_sizes;
    return std::exchange(header, edited) != edited;
}

bool cir_edit_print_features()
{
    CircuitPrintSettings& settings = job_parameters().circuit_print;
    // Kept by value, as `settings` refers to the job's parameters, which the form's fields write
    // to.
    const CircuitPrintSettings before = settings;
    FormDialog dialog{"Circuit Print Feature Selection"};
    Form features = dialog.form().group("Check Features to be Printed");
    features.check("Symbols", settings.symbols);
    features.check("Connections", settings.connections);
    features.check("Symbol Text", settings.symbol_text);
    features.check("Non-Electrical", settings.non_electrical);
    features.check("Sheet Outline", settings.sheet_outline);
    dialog.form().check("Plot In Black", settings.in_black);
    // Cancel gives false, and so does OK with every box left as it was.
    return dialog.run() && settings != before;
}

} // namespace tessel::circuit_editor
