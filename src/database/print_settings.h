// How the artwork and the schematic were last printed.
#pragma once

#include "database/item.h"

#include <array>

namespace tessel {

struct ArtworkPrintSettings {
    std::array<bool, layer_count> layers{true, true};
    bool board_profile = true;
    bool pads_filled = true;
    bool drill_holes = false;
    bool tracks_at_width = true;
    bool drill_data = false;
    bool drill_sheet = false; // Print the drill sheet in place of the layers.
    Point shift{};
    bool mirror = false;
    bool rotate = false;
    int profile_size_index = 0;
    bool in_black = true;
    double scale = 1.0;

    bool operator==(const ArtworkPrintSettings&) const = default;
};

struct CircuitPrintSettings {
    bool connections = true;
    bool non_electrical = true;
    bool sheet_outline = true;
    bool symbols = true;
    bool symbol_text = true;
    Point shift{};
    bool rotate = false;
    bool in_black = true;
    int page = 1;
    double scale = 1.0;

    bool operator==(const CircuitPrintSettings&) const = default;
};

} // namespace tessel
