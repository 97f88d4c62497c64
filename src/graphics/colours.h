// The colour table: every colour that the suite draws with, read from a file that the user may edit.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessel {

/// A position in the colour table. Jobs store these, and each also serves as a write mask.
using ColourIndex = int;

/// The eight colours that the suite asks for by name.
struct NamedColours {
    ColourIndex white = 0;
    ColourIndex red = 0;
    ColourIndex green = 0;
    ColourIndex blue = 0;
    ColourIndex yellow = 0;
    ColourIndex magenta = 0;
    ColourIndex cyan = 0;
    ColourIndex black = 0;
};

/// The colours offered for the sixteen artwork layers.
using LayerColours = std::array<ColourIndex, 16>;

/// Components of 0 to 255.
struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    /// As 0xRRGGBB.
    constexpr std::uint32_t packed() const { return std::uint32_t(red << 16 | green << 8 | blue); }
    bool operator==(const Rgb&) const = default;
};

/// Replaces the table by the "[Fixed]" section of a colour definition file. False after a message.
[[nodiscard]] bool col_read_defs(const std::string& path);

bool col_name_exists(std::string_view name);

/// The index of the entry with this colour, which is added if need be; 0 when the table is full.
ColourIndex col_match_rgb(Rgb colour);

/// The index of the colour with this name, in any case. An unknown name gives a message and 0.
ColourIndex graf_inq_pixval(std::string_view name);

/// An index that the table doesn't hold, as a job from elsewhere may bring, is white.
Rgb graf_inq_rgb(ColourIndex colour);

/// Shows a message captioned as a system error.
void graf_error_box(const std::string& message);

} // namespace tessel
