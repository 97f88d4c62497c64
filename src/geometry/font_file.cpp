/*
 * Converts the vector font between memory and its file form: a header of fixed size with metrics
 * and glyph offsets, then the stroke data. Reading checks the sizes before it slices the data,
 * then decodes each glyph from its own offset. Writing builds the data glyph by glyph and notes
 * each offset on the way, so both directions must agree on the positions below.
 */
#include "geometry/font_file.h"

#include "platform/files.h"
#include "platform/text.h"

namespace tessel {

namespace {

// Offsets are two bytes each and count from the end of the header. The 192 bytes up to
// `advance_at` hold 96 of them.
constexpr size_t glyph_offsets_at = 18;
constexpr size_t advance_at = 210;
constexpr size_t height_unit_at = 214;
constexpr size_t character_width_at = 216;
constexpr size_t baseline_at = 218;
constexpr size_t data_size_at = 220;
constexpr size_t header_size = 238;

/// A point is one byte: x in its high half, y in its low half.
constexpr int coordinate_range = VectorFont::max_coordinate + 1;

int32_t word_at(std::string_view bytes, size_t at)
{
    // Low byte first, and signed: 2C 01 is 300 and FF FF is -1. Without the unsigned casts, a low
    // byte above 127 would spread its sign over the high byte. The caller makes sure that both
    // bytes exist.
    return static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

void put_word(std::string& bytes, size_t at, int32_t value)
{
    bytes[at] = static_cast<char>(value);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

/// Nothing when the glyph starts or ends outside the data.
std::optional<std::vector<FontStroke>> read_glyph(std::string_view data, int32_t offset)
{
    if (offset < 0)
        return std::nullopt;
    std::vector<FontStroke> strokes;
    for (auto at = static_cast<size_t>(offset); at < data.size();) {
        // A stroke is a count and then that many points; a count of 0 ends the glyph.
        const size_t count = static_cast<uint8_t>(data[at++]);
        if (count == 0)
            return strokes;
        FontStroke& stroke = strokes.emplace_back();
        // `substr` stops at the end of the data, so a stroke cut short reads nothing beyond it.
        // `at` then passes the end, the loop stops and the glyph fails for want of its closing 0.
        for (const uint8_t point : data.substr(at, count))
            stroke.push_back({point / coordinate_range, point % coordinate_range});
        at += count;
    }
    return std::nullopt;
}

} // namespace

Result<VectorFont> font_from_bytes(std::string_view bytes)
{
    const Failure too_short{"The file is too short"};
    // Must come first: the header words are read without checks, and the unsigned subtraction
    // below would wrap on a shorter file.
    if (bytes.size() < header_size)
        return too_short;
    const int32_t data_size = word_at(bytes, data_size_at);
    if (data_size < 0 || static_cast<size_t>(data_size) > bytes.size() - header_size)
        return too_short;

    VectorFont font;
    font.metrics = {word_at(bytes, advance_at), word_at(bytes, height_unit_at),
                    word_at(bytes, character_width_at), word_at(bytes, baseline_at)};
    if (font.metrics.height_unit <= 0)
        return Failure{"The font has no height"};

    // Bytes after the stated data size are ignored.
    const std::string_view data = bytes.substr(header_size, data_size);
    for (int index = 0; index < VectorFont::glyph_count; ++index) {
        auto glyph = read_glyph(data, word_at(bytes, glyph_offsets_at + index * sizeof(int16_t)));
        if (!glyph)
            return Failure{strprintf("Character %d is damaged", VectorFont::first_code + index)};
        font.glyphs[index] = std::move(*glyph);
    }
    return font;
}

std::string font_to_bytes(const VectorFont& font)
{
    std::string bytes(header_size, '\0');
    const auto data_size = [&] { return static_cast<int32_t>(bytes.size() - header_size); };
    for (int index = 0; index < VectorFont::glyph_count; ++index) {
        // Taken before the glyph's strokes are added, so the size so far is where it starts.
        put_word(bytes, glyph_offsets_at + index * sizeof(int16_t), data_size());
        for (const FontStroke& stroke : font.glyphs[index]) {
            // The count has one byte and 0 closes a glyph, so a stroke must hold 1 to 255 points.
            bytes += static_cast<char>(stroke.size());
            for (const Point point : stroke)
                bytes += static_cast<char>(point.x * coordinate_range + point.y);
        }
        bytes += '\0';
    }
    put_word(bytes, advance_at, font.metrics.advance);
    put_word(bytes, height_unit_at, font.metrics.height_unit);
    put_word(bytes, character_width_at, font.metrics.character_width);
    put_word(bytes, baseline_at, font.metrics.baseline);
    put_word(bytes, data_size_at, data_size());
    return bytes;
}

Result<> font_load_file(const std::string& path)
{
    const auto bytes = read_file(path);
    if (!bytes)
        return bytes.failure();
    auto font = font_from_bytes(*bytes);
    if (!font)
        return font.failure();
    // Reached only with a complete font; a failure returns earlier and leaves the current one in
    // place.
    font_set(std::move(*font));
    return {};
}

} // namespace tessel
