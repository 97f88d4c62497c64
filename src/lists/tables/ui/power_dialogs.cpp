/*
 * Offers two dialogs on the given parameters, one naming the power nets and one choosing what each
 * layer is used for. A layer's use is stored as a number, and a power net's number follows from
 * its place in power_names. Renaming a net therefore leaves the layer assignments alone and
 * changes only the text that layer_uses offers for them.
 */
#include "lists/tables/ui/power_dialogs.h"

#include "database/parameters.h"
#include "database/text_helpers.h"
#include "platform/text.h"
#include "shell/forms/form_dialog.h"

namespace tessel {
namespace {

/// A power net without a name is offered only where a layer is already its plane.
std::vector<FormOption> layer_uses(const JobParameters& parameters)
{
    std::vector<FormOption> uses{{plane_signal_copper, "Copper"}, {plane_silk_screen, "Silk Screen"}};
    for (int power = 0; power < std::ssize(parameters.power_names); ++power) {
        // This is the value stored for a layer: the net's index, counted from 0, added to
        // first_power_name_index.
        const int plane = first_power_name_index + power;
        if (!parameters.power_names[power].empty())
            uses.push_back({plane, parameters.power_names[power]});
        else if (has_power_plane(parameters.planes, plane))
            uses.push_back({plane, strprintf("-- Unnamed (%d) --", power + 1)});
    }
    return uses;
}

class CPowerNamesDlg : public FormDialog {
public:
    explicit CPowerNamesDlg(JobParameters& parameters) : FormDialog("Power Signal Names")
    {
        int number = 0;
        // By reference, because each field edits the name in `parameters` itself.
        for (std::string& name : parameters.power_names)
            form()
                .text(std::to_string(++number), name, max_net_name_length, LetterCase::upper)
                .adjust([](const std::string& typed) { return to_upper(txt_trim_right(typed)); });
    }
};

class CPlaneAssignmentsDlg : public FormDialog {
public:
    explicit CPlaneAssignmentsDlg(JobParameters& parameters) : FormDialog("Plane Assignments")
    {
        // Built once, so every layer with a choice offers the same uses, including an unnamed net
        // that only one of them has.
        const std::vector<FormOption> uses = layer_uses(parameters);
        Form table = form().table({"Layer", "Usage"});
        for (int layer = 0; layer < layer_count; ++layer) {
            table.note(std::to_string(layer));
            // Layers up to bottom_layer have a fixed use and get plain text; those above it get a
            // choice that edits their entry in planes.
            if (layer <= bottom_layer)
                table.note(layer == drilled_layer ? "Drilled Pads" : "Copper");
            else
                table.choice_of(strprintf("Layer %d", layer), parameters.planes[layer], uses);
        }
    }
};

} // namespace

void tbl_edit_power_names(JobParameters& parameters)
{
    CPowerNamesDlg{parameters}.run();
}

void tbl_edit_plane_assignments(JobParameters& parameters)
{
    CPlaneAssignmentsDlg{parameters}.run();
}

} // namespace tessel
