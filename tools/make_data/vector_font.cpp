/*
 * Builds the bytes of a vector font from lines that each give one metric or the strokes of one
 * character. Every point is checked against the character cell as it is read, and the first
 * refused line ends the run.
 */
#include "geometry/font_file.h"
#include "make_data/makers.h"
#include "make_data/source_lines.h"
#include "platform/text.h"

#include <algorithm>

namespace tessel {

namespace {

std::optional<Point> parse_font_point(std::string_view word)
{
    const auto numbers = split_words(word, ",");
    if (numbers.size() != 2)
        return std::nullopt;
    // A piece that is no integer becomes -1, which lies outside the cell, so the one check below
    // refuses it too.
    const Point point{parse_int(numbers[0]).value_or(-1), parse_int(numbers[1]).value_or(-1)};
    constexpr Box cell{{0, 0}, {VectorFont::max_coordinate, VectorFont::max_coordinate}};
    return cell.contains(point) ? std::optional(point) : std::nullopt;
}

bool read_glyph(VectorFont& font, SourceWords words)
{
    if (words.empty())
        return false;
    // Words are parted by spaces, so the space character has to be spelled out.
    const std::string_view name = words.front() == "space" ? " " : words.front();
    // Without the cast to unsigned, a code above 127 could come out negative where char is signed.
    const int index = static_cast<uint8_t>(name.front()) - VectorFont::first_code;
    if (name.size() != 1 || index < 0 || index >= VectorFont::glyph_count)
        return false;

    auto& strokes = font.glyphs[index];
    for (const std::string_view word : words.subspan(1)) {
        // "0,0 5,9 ; 2,4 7,4" makes two strokes: the first word opens one, and the semicolon
        // another.
        if (strokes.empty() || word == ";")
            strokes.emplace_back();
        if (const auto point = parse_font_point(word))
            strokes.back().push_back(*point);
        else if (word != ";")
            return false;
    }
    // A doubled or trailing semicolon leaves an empty stroke and is refused. A character with no
    // strokes at all is accepted, as a space needs.
    return std::ranges::none_of(strokes, &FontStroke::empty);
}

bool read_metric(FontMetrics& metrics, std::string_view keyword, SourceWords words)
{
    int32_t* const field = keyword == "advance"    ? &metrics.advance
                           : keyword == "height"   ? &metrics.height_unit
                           : keyword == "width"    ? &metrics.character_width
                           : keyword == "baseline" ? &metrics.baseline
                                                   : nullptr;
    const auto value = words.size() == 1 ? parse_int(words.front()) : std::nullopt;
    if (!field || !value)
        return false;
    *field = *value;
    return true;
}

} // namespace

Result<std::string> make_vector_font(std::string_view source)
{
    VectorFont font;
    const auto read = for_each_source_line(source, [&](std::string_view keyword, SourceWords rest) {
        return keyword == "glyph" ? read_glyph(font, rest) : read_metric(font.metrics, keyword, rest);
    });
    if (!read)
        return read.failure();
    return font_to_bytes(font);
}

} // namespace tessel
