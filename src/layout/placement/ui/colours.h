// The colours of part placement and its limit on dynamic links, which a job stores together, and their
// dialogs.
#pragma once

#include "database/parameters.h"
#include "graphics/colours.h"

namespace tessel::placement {

enum class ColourItem {
    normal_outlines,
    bold_outlines,
    fixed_outlines,
    signal_nets,
    hilite_signals,
    bold_signals,
    power_nets,
    swap,
};
constexpr int colour_item_count = 8;

/// Red, green, blue, cyan, magenta, yellow, white, and the colour of the last layer.
ColourIndex lay_colour_of(int type);

struct PlacementColours {
    std::array<uint8_t, colour_item_count> types{};
    int max_dynamic_links = 0;

    ColourIndex operator[](ColourItem item) const { return lay_colour_of(types[static_cast<int>(item)]); }
    bool operator==(const PlacementColours&) const = default;
};

/// The defaults for a job that has none.
PlacementColours lay_load_colours(const JobParameters& parameters);
void lay_store_colours(const PlacementColours& colours, JobParameters& parameters);

/// True when a colour was changed.
bool lay_colour_dialog(PlacementColours& colours);

void lay_properties_dialog(PlacementColours& colours);

} // namespace tessel::placement
