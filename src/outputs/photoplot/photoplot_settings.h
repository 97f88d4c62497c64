// What a photoplot shows and with which apertures, and the file that keeps these choices between runs.
#pragma once

#include "database/item.h"
#include "geometry/point.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace tessel {

constexpr int lowest_dcode = 10;
constexpr int highest_dcode = 255;

struct Aperture {
    int32_t size = 0;
    int32_t dcode = 0;
    bool operator==(const Aperture&) const = default;
};

constexpr int apertures_per_shape = 32;
using Apertures = std::array<Aperture, apertures_per_shape>;

/// The compressed forms leave out what repeats the operation before; the second also repeated flash codes.
enum class GerberFormat { uncompressed, compressed_1, compressed_2 };

/// Kept in the file for the tools that send it on; Tessel itself always writes to disc.
enum class PhotoplotDevice { serial_1, serial_2, screen, disc, autoplot };

struct PhotoplotSettings {
    std::array<bool, layer_count> layer_plot{};
    bool plot_profile = false;
    bool plot_keepouts = false;
    int32_t profile_dcode = 10; // Also that of the keep-outs.

    bool plot_targets = false;
    Point target_offset{1000, 1000}; // How far the targets lie outside the board.
    int32_t target_dcode = 37;

    Apertures round_apertures{};
    Apertures square_apertures{};

    int32_t pad_swell = 0; // These two apply to solder masks only.
    bool plot_vias = false;

    Point plot_shift{}; // Where the lower left corner of the target frame lands.
    bool mirrored = false;
    GerberFormat gerber_format = GerberFormat::uncompressed;
    PhotoplotDevice output_device = PhotoplotDevice::disc;

    bool operator==(const PhotoplotSettings&) const = default;
};

/// The defaults, overlaid with what the file's text says. `complain` hears of each bad aperture line.
PhotoplotSettings photo_read_settings(std::string_view text,
                                      const std::function<void(std::string_view)>& complain = {});

/// The whole text of the settings file.
std::string photo_write_settings(const PhotoplotSettings& settings);

/// Replaces each D-code that a photoplotter would not accept by the lowest.
void photo_repair_dcodes(PhotoplotSettings& settings);

/// The table that tells the factory what each D-code of a plot means.
std::string photo_write_dcode_table(const PhotoplotSettings& settings, std::string_view job_name,
                                    bool metric);

} // namespace tessel
