// The stroke font of all texts on boards, schematics and plots: the current font, and text as lines and
// boxes.
#pragma once

#include "geometry/point.h"

#include <array>
#include <string_view>
#include <vector>

namespace tessel {

/// One line drawn without lifting the pen; a single point is a dot.
using FontStroke = std::vector<Point>;

/// In font units. `height_unit` of them make the text height.
struct FontMetrics {
    int32_t advance = 0;
    int32_t height_unit = 1;
    int32_t character_width = 0;
    int32_t baseline = 0;

    friend bool operator==(const FontMetrics&, const FontMetrics&) = default;
};

struct VectorFont {
    static constexpr int first_code = 32;
    static constexpr int glyph_count = 96;
    static constexpr int max_coordinate = 15;

    FontMetrics metrics;
    std::array<std::vector<FontStroke>, glyph_count> glyphs;

    friend bool operator==(const VectorFont&, const VectorFont&) = default;
};

/// Makes a font the one that every text uses.
void font_set(VectorFont font);
void font_free();
/// Null while no font is loaded; texts then have no strokes and no size.
const VectorFont* font_current();

/// With the fixed pitch, which schematic texts use, every character advances 7/8 of the height.
enum class FontPitch { normal, fixed };

/// The strokes of a text whose baseline starts at `origin`, in world units and in drawing order.
/// `orientation` holds quarter turns in bits 0-1 and the mirror in bit 2. Control characters are skipped,
/// and the text ends before a character that the font does not have.
std::vector<FontStroke> font_text_strokes(std::string_view text, Point origin, int32_t height,
                                          int orientation = 0, FontPitch pitch = FontPitch::normal);

/// How far the pen moves over the whole text.
int32_t font_text_width(std::string_view text, int32_t height, FontPitch pitch = FontPitch::normal);

/// A text's origin and the corner opposite, which lies left of or below it when the text is turned.
struct TextExtent {
    Point origin;
    Point corner;

    constexpr Point size() const { return corner - origin; }
    constexpr Box box() const { return Box::spanning(origin, corner); }
};

/// The extent of a text item, without the gap behind its last character.
TextExtent font_text_extent(std::string_view text, Point origin, int32_t height, int orientation);

/// The extent of a part label in one of its placements, with that gap.
TextExtent font_label_extent(std::string_view text, Point origin, int32_t height, int orientation);

/// Which of its four placements a part label is shown in: the quarter turns of `orientation`.
void font_set_label_orient(int orientation);
int font_label_orient();

} // namespace tessel
