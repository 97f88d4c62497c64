/*
 * Keeps one current font and turns text into strokes or boxes with it. Font units are scaled to
 * the text height, laid out along an unturned line from the origin, and only then turned. Sums are
 * done in 64 bits and clamped before they become coordinates. Without a font, the text functions
 * return empty results.
 */
#include "geometry/vector_font.h"

#include "geometry/orientation.h"

#include <optional>

namespace tessel {

namespace {

// The helpers below dereference this unchecked, so every public function has to test it before
// calling them.
std::optional<VectorFont> current_font;
int label_orientation = 0;

/// Far beyond any board, yet safe to add and to turn, whatever height a file gives a text.
constexpr int64_t length_limit = 1 << 29;

int32_t bounded(int64_t length)
{
    return static_cast<int32_t>(std::clamp(length, -length_limit, length_limit));
}

int64_t to_world(int32_t font_units, int32_t height)
{
    // Widened before multiplying, and the division truncates toward zero: 5 units at height 50
    // with a height_unit of 20 give 12.
    return int64_t{font_units} * height / current_font->metrics.height_unit;
}

int64_t advance(int32_t height, FontPitch pitch)
{
    return pitch == FontPitch::fixed ? int64_t{height} * 7 / 8
                                     : to_world(current_font->metrics.advance, height);
}

/// `gap` font units are taken off behind the last character.
TextExtent extent(std::string_view text, Point origin, int32_t height, int orientation, int32_t gap)
{
    // No glyph reaches beyond its cell, however large the advance is.
    const int32_t beyond_cell = std::max(current_font->metrics.advance - VectorFont::max_coordinate, 0);
    // With advance 20, height_unit 20 and gap 8, two characters at height 60 span 120, less 24 for
    // the gap and 15 for the 5 units beyond the cell, which leaves 81.
    const int64_t width =
        font_text_width(text, height) - to_world(gap, height) - to_world(beyond_cell, height);
    return {origin, geo_orient_offset(origin, {bounded(width), bounded(height)}, orientation)};
}

} // namespace

void font_set(VectorFont font)
{
    current_font = std::move(font);
}

void font_free()
{
    current_font.reset();
}

const VectorFont* font_current()
{
    // Points into the stored optional, so it must not be used after font_free.
    return current_font ? &*current_font : nullptr;
}

std::vector<FontStroke> font_text_strokes(std::string_view text, Point origin, int32_t height,
                                          int orientation, FontPitch pitch)
{
    std::vector<FontStroke> strokes;
    if (!current_font)
        return strokes;
    int64_t pen = 0;
    // Read as unsigned, so that bytes from 128 up end the text below instead of being skipped as
    // negative codes.
    for (const uint8_t code : text) {
        const int index = code - VectorFont::first_code;
        if (index < 0)
            continue;
        if (index >= VectorFont::glyph_count)
            break;
        for (const FontStroke& stroke : current_font->glyphs[index]) {
            // The stroke is copied in font units, then each point of the copy is converted in
            // place; the font itself stays unchanged.
            for (Point& point : strokes.emplace_back(stroke)) {
                // The pen only ever moves along x. Turning happens afterwards about the text's
                // origin, so one loop serves all orientations.
                const Point offset{bounded(pen + to_world(point.x, height)),
                                   bounded(to_world(point.y - current_font->metrics.baseline, height))};
                point = geo_orient_offset(origin, offset, orientation);
            }
        }
        pen += advance(height, pitch);
    }
    return strokes;
}

int32_t font_text_width(std::string_view text, int32_t height, FontPitch pitch)
{
    // The inner clamp keeps the product with the text length within 64 bits; the outer one brings
    // the result back into 32.
    return current_font ? bounded(bounded(advance(height, pitch)) * std::ssize(text)) : 0;
}

TextExtent font_text_extent(std::string_view text, Point origin, int32_t height, int orientation)
{
    if (!current_font)
        return {origin, origin};
    const FontMetrics& metrics = current_font->metrics;
    return extent(text, origin, height, orientation, metrics.advance - metrics.character_width);
}

TextExtent font_label_extent(std::string_view text, Point origin, int32_t height, int orientation)
{
    return current_font ? extent(text, origin, height, orientation, 0) : TextExtent{origin, origin};
}

void font_set_label_orient(int orientation)
{
    label_orientation = orientation_turns(orientation);
}

int font_label_orient()
{
    return label_orientation;
}

} // namespace tessel
