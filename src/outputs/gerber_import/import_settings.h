// The settings of the Gerber import, and their parameter file.
#pragma once

#include "outputs/common/transfer_file.h"
#include "outputs/photoplot/photoplot_settings.h"

namespace tessel {

enum class GerberShape { round, square, round_ended, square_ended };

struct GerberAperture {
    GerberShape shape = GerberShape::round;
    int32_t x_size = 0;
    int32_t y_size = 0;

    bool is_finger() const { return shape >= GerberShape::round_ended; }
    bool operator==(const GerberAperture&) const = default;
};
/// The first is that of the lowest D-code.
using GerberApertures = std::array<GerberAperture, highest_dcode - lowest_dcode + 1>;

struct GerberImportLayer {
    TransferFile file{};
    int pads_to = 0; // The layer that takes the file's flashes.

    bool operator==(const GerberImportLayer&) const = default;
};

struct GerberImportSettings {
    GerberImportSettings();

    bool incremental = false;
    int decimal_places = 3;
    bool metric_coordinates = false;
    bool metric_shift = false; // Only how the dialog shows it.
    Point shift{};             // Added to absolute coordinates.
    std::array<GerberImportLayer, layer_count> layers{};
    GerberApertures apertures{};

    bool operator==(const GerberImportSettings&) const = default;
};

/// The defaults, overlaid with what the text says. Which layers are selected defaults to those of `last`.
GerberImportSettings gi_read_settings(std::string_view text, const GerberImportSettings& last = {});

/// The whole text of the parameter file.
std::string gi_write_settings(const GerberImportSettings& settings);

/// Settings with the D-codes of our own photoplots.
GerberImportSettings gi_settings_for_photoplot(const PhotoplotSettings& plot);

} // namespace tessel
