// The settings of the DXF transfer, and their parameters file.
#pragma once

#include "database/item.h"
#include "outputs/common/transfer_file.h"

#include <string_view>

namespace tessel {

enum class DxfUnits { inches, thou, centimetres, millimetres };
enum class DxfProfileMode { append, overwrite };

constexpr double dxf_units_per_thou(DxfUnits units)
{
    constexpr std::array factors{0.001, 1.0, 0.00254, 0.0254};
    return factors[static_cast<size_t>(units)];
}

struct DxfSettings {
    Point shift{}; // Added to every point that is read.
    bool transfer_vias = false;
    DxfUnits units = DxfUnits::centimetres;
    DxfProfileMode profile_in_mode = DxfProfileMode::append;
    bool artwork_at_width = false; // Copper as wide polylines rather than centre lines and outlines.
    std::array<TransferFile, layer_count> layers{};
    TransferFile profile_out{};
    TransferFile profile_in{};

    bool operator==(const DxfSettings&) const = default;
};

/// The defaults, overlaid with what the text says. The profile's two files default to those of `last`.
DxfSettings dxf_read_settings(std::string_view text, const DxfSettings& last = {});

/// The whole text of the parameters file.
std::string dxf_write_settings(const DxfSettings& settings);

} // namespace tessel
