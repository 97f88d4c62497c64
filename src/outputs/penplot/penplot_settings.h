// What a pen plot shows, with which pens and on which plotter, and the file that keeps these choices.
#pragma once

#include "database/item.h"

#include <array>
#include <string>
#include <string_view>

namespace tessel {

constexpr int pen_count = 8; // Pens are numbered from 1.

/// Scales are kept in tenths and the plotter's scale corrections in ten-thousandths.
constexpr int pen_scale_decimals = 1;
constexpr int32_t pen_full_scale = 10;
constexpr int pen_largest_scale = 100; // Times full scale.
constexpr int pen_factor_decimals = 4;
constexpr int32_t pen_unit_factor = 10000;

struct PlotterPen {
    int32_t width = 10; // In thou of paper.
    int32_t speed = 5;
    int32_t force = 2;

    bool operator==(const PlotterPen&) const = default;
};

/// Whether something is plotted, and with which pen.
struct PenChoice {
    bool plot = false;
    int32_t pen = 1;

    bool operator==(const PenChoice&) const = default;
};

/// A hollow pad is filled but for its hole.
enum class PenPadType { filled, unfilled, hollow };
enum class PenPadShape { octagonal, round };
enum class PenTrackType { filled, unfilled, no_width };
/// How the outside of a wide track's corner is drawn.
enum class PenTrackShape { parallel, rounded };
/// Only a settings file can ask for the dot-matrix printer, and its plots are empty.
enum class PlotterType { hpgl, houston, dot_matrix };

struct PenPlotSettings {
    std::array<PlotterPen, pen_count> pens{};
    PlotterType plotter_type = PlotterType::hpgl;
    Point hpgl_p1{}; // The HP-GL scaling points, in plotter units.
    Point hpgl_p2{15800, 10600};
    int32_t scale_factor_x = pen_unit_factor;
    int32_t scale_factor_y = pen_unit_factor;

    std::array<PenChoice, layer_count> layers{};
    PenChoice profile{};
    PenChoice keepouts{};
    PenChoice drill_symbols{};
    PenChoice drill_table{};
    PenPadType pad_type = PenPadType::unfilled;
    PenPadShape pad_shape = PenPadShape::octagonal;
    PenTrackType track_type = PenTrackType::unfilled;
    PenTrackShape track_shape = PenTrackShape::parallel;
    Point art_shift{}; // Where the board's lower left corner lands.
    int32_t art_scale = pen_full_scale;
    bool art_mirror = false;

    PenChoice symbols{};
    PenChoice connections{};
    PenChoice symbol_text{};
    PenChoice non_electrical{};
    PenChoice sheet_outline{};
    int32_t circuit_page = 1;
    Point circuit_shift{}; // Where the sheet's lower left corner lands.
    int32_t circuit_scale = pen_full_scale;

    bool operator==(const PenPlotSettings&) const = default;
};

/// The defaults, overlaid with what the file's text says.
PenPlotSettings pen_read_settings(std::string_view text);

/// The whole text of the settings file.
std::string pen_write_settings(const PenPlotSettings& settings);

} // namespace tessel
