#include "database/files/master_files.h"
#include "make_data/makers.h"
#include "make_data/source_lines.h"

#include <algorithm>

namespace tessel {
namespace {

using Numbers = std::vector<int32_t>;

constexpr int silk_size_index = 2;

struct NamedPadStyle {
    std::string_view name;
    ItemKind kind;
    int layer;
};

constexpr NamedPadStyle pad_styles[] = {
    {"round", ItemKind::round_pad, drilled_layer},
    {"square", ItemKind::square_pad, drilled_layer},
    {"wide", ItemKind::square_finger_horizontal, top_layer},
    {"tall", ItemKind::square_finger_vertical, top_layer},
};

/// The numbers in pairs, from `first` on; an odd one at the end is left out.
std::vector<Point> points_of(const Numbers& numbers, size_t first = 0)
{
    std::vector<Point> points;
    for (size_t at = first; at + 1 < numbers.size(); at += 2)
        points.push_back({numbers[at], numbers[at + 1]});
    return points;
}

/// `numbers` begins with the size index. Nothing for a line that is wrong.
std::vector<Point> pad_positions(std::string_view keyword, const Numbers& numbers)
{
    const std::vector<Point> points = points_of(numbers, 1);
    const bool ends_with_count = numbers.size() % 2 == 0;
    if (keyword == "pads" && !ends_with_count)
        return points;

    std::vector<Point> row;
    if (keyword == "row" && ends_with_count && points.size() == 2)
        for (Point at = points[0]; std::ssize(row) < numbers.back(); at = at + points[1])
            row.push_back(at);
    return row;
}

bool read_pads(OutlineRecord& outline, std::string_view keyword, SourceWords words)
{
    if (words.size() < 2)
        return false;
    const auto* style = std::ranges::find(pad_styles, words.front(), &NamedPadStyle::name);
    const auto numbers = source_numbers(words.subspan(1));
    if (style == std::end(pad_styles) || !numbers || numbers->front() < 0 ||
        numbers->front() >= size_index_count)
        return false;

    const std::vector<Point> positions = pad_positions(keyword, *numbers);
    for (const Point at : positions)
        outline.pads.push_back({style->layer, {style->kind, numbers->front()}, at});
    return !positions.empty() && outline.pad_count() <= max_outline_pads;
}

std::optional<Item> silk_item(std::string_view keyword, const Numbers& numbers)
{
    const std::vector<Point> points = points_of(numbers);
    const bool ends_with_length = numbers.size() % 2 == 1;
    if (keyword == "line" && points.size() >= 2 && !ends_with_length)
        return make_track(silk_size_index, points);
    if (keyword == "box" && points.size() == 2 && !ends_with_length) {
        const Point a = points[0];
        const Point b = points[1];
        return make_track(silk_size_index, {a, {b.x, a.y}, b, {a.x, b.y}, a});
    }
    if (keyword == "arc" && points.size() == 2 && ends_with_length)
        return make_arc_track(silk_size_index, points, {numbers.back(), 0});
    if (keyword == "circle" && points.size() == 1 && ends_with_length)
        return make_circle(silk_size_index, points[0], numbers.back());
    return std::nullopt;
}

bool read_silk(OutlineRecord& outline, std::string_view keyword, SourceWords words)
{
    const auto item = silk_item(keyword, source_numbers(words).value_or(Numbers{}));
    if (item)
        outline.graphics.push_back(marked_new(*item));
    return item.has_value();
}

bool begin_outline(OutlineLibrary& library, SourceWords words)
{
    if (words.size() != 1 || words[0].size() > max_outline_name_length || lib_ol_find(library, words[0]))
        return false;
    lib_ol_add(library, {.name = std::string{words[0]}});
    return true;
}

bool read_line(OutlineLibrary& library, std::string_view keyword, SourceWords words)
{
    if (keyword == "outline")
        return begin_outline(library, words);
    return !library.empty() &&
           (read_pads(library.back(), keyword, words) || read_silk(library.back(), keyword, words));
}

} // namespace

Result<std::string> make_master_outlines(std::string_view source)
{
    OutlineLibrary library;
    const auto read = for_each_source_line(source, [&](std::string_view keyword, SourceWords rest) {
        return read_line(library, keyword, rest);
    });
    if (!read)
        return read.failure();
    return bytes_saved_by([&](const std::string& path) { return lib_ol_save(library, path); });
}

} // namespace tessel
