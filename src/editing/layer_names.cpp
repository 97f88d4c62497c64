/*
 * Finds a layer's display name from its number and its entry in `planes`.
 */
#include "editing/layer_names.h"

namespace tessel {

std::string view_layer_name(int layer, const JobParameters& parameters)
{
    const int use = parameters.planes[layer];
    // Tested first, so this name wins whatever the use is.
    if (layer == drilled_layer)
        return "Drilled Pads";
    if (use == plane_signal_copper)
        return "Copper";
    if (use == plane_silk_screen)
        return "Silk Screen";
    if (is_power_plane(use))
        return parameters.power_names[use - first_power_name_index] + " Power Plane";
    return {};
}

} // namespace tessel
