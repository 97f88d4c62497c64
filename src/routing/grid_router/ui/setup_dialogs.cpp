/*
 * Lays out the two setup dialogs, tying each field to a member of the caller's settings together
 * with the range it accepts. The fields must be added before run, which shows the dialog and
 * returns when it is closed.
 */
#include "routing/grid_router/ui/setup_dialogs.h"

#include "shell/forms/form_dialog.h"

namespace tessel {
namespace {

// Layers count from 0 and the upper bounds given to the fields are included, hence one less than
// the count.
constexpr int last_layer = layer_count - 1;
constexpr int max_length = 999;
constexpr int max_seconds = 999;
constexpr int max_cost = 99;

} // namespace

void ar_edit_setup(AutorouterSettings& settings)
{
    FormDialog dialog{"Autorouter Setup"};
    Form layers = dialog.form().group("Routing Layers").across();
    layers.spin("Horizontal", settings.horizontal_layer, top_layer, last_layer);
    layers.spin("Vertical", settings.vertical_layer, top_layer, last_layer);

    Form sides = dialog.form().across();
    Form parameters = sides.group("Routing Parameters");
    parameters.integer("Edge Clearance (thou)", settings.edge_clearance, 0, max_length);
    parameters.integer("Minimum clearance (thou)", settings.min_clearance, 0, max_length);
    parameters.integer("Routing Resolution", settings.resolution, 0, max_length);
    parameters.integer("Router Time Limit (secs)", settings.time_limit, 0, max_seconds);

    Form costs = sides.group("Orthog2 Costs");
    costs.integer("Wrong Way for Side", settings.wrong_way_cost, 0, max_cost);
    costs.integer("Via Hole", settings.via_cost, 0, max_cost);
    costs.integer("Away from Target", settings.away_cost, 0, max_cost);
    costs.integer("45 Degree Track", settings.diagonal_cost, 0, max_cost);
    costs.integer("Direction Change", settings.direction_change_cost, 0, max_cost);
    dialog.run();
}

void fill_edit_setup(CopperFillSettings& settings)
{
    FormDialog dialog{"Copperfill Setup"};
    Form form = dialog.form();
    form.spin("Fill Layer", settings.layer, drilled_layer, last_layer);
    form.integer("Edge Clearance (thou)", settings.edge_clearance, 0, max_length);
    form.integer("Minimum Clearance (thou)", settings.min_clearance, 0, max_length);
    // Zero is accepted, so code that uses the resolution as a pitch has to allow for it; the fill
    // commands' click grid, for one, takes at least 1.
    form.integer("Grid Resolution", settings.resolution, 0, max_length);
    form.spin("Grid Track Code", settings.track_size_index, 0, size_index_count - 1);
    dialog.run();
}

} // namespace tessel
