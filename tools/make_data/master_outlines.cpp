/*
 * Builds the bytes of an outline library from readable lines. An "outline" line starts a record,
 * "like" fills it from an earlier one, and other lines add pads or silk shapes to the last record.
 * The first refused line ends the run before anything is saved.
 */
#include "database/files/master_files.h"
#include "make_data/makers.h"
#include "make_data/source_shapes.h"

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

/// `numbers` begins with the size index. Nothing for a line that is wrong.
std::vector<Point> pad_positions(std::string_view keyword, const Numbers& numbers)
{
    // The pairs start after the size index, so an odd count of numbers means whole pairs only, and
    // an even one that a number is left over at the end.
    const std::vector<Point> points = source_points(numbers, 1);
    const bool ends_with_count = numbers.size() % 2 == 0;
    if (keyword == "pads" && !ends_with_count)
        return points;

    std::vector<Point> row;
    // A row has a start, a step and a count: "3 0,0 100,0 4" gives pads at x 0, 100, 200 and 300.
    // A count of zero leaves it empty, which the caller refuses.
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
    // The list is never empty when there is one, so front() may be read. The size index is checked
    // here because it goes into the pad's shape as it is.
    if (style == std::end(pad_styles) || !numbers || numbers->front() < 0 ||
        numbers->front() >= size_index_count)
        return false;

    const std::vector<Point> positions = pad_positions(keyword, *numbers);
    for (const Point at : positions)
        outline.pads.push_back({style->layer, {style->kind, numbers->front()}, at});
    return !positions.empty() && outline.pad_count() <= max_outline_pads;
}

bool begin_outline(OutlineLibrary& library, SourceWords words)
{
    if (words.size() != 1 || words[0].size() > max_outline_name_length || lib_ol_find(library, words[0]))
        return false;
    lib_ol_add(library, {.name = std::string{words[0]}});
    return true;
}

bool copy_outline(OutlineLibrary& library, SourceWords words)
{
    const OutlineRecord* model = words.size() == 1 ? lib_ol_find(library, words[0]) : nullptr;
    // A model found means that the library has a last record to fill. Pads and graphics are
    // replaced whole, so "like" belongs ahead of a record's own lines.
    if (model)
        library.back() = {library.back().name, model->pads, model->graphics};
    return model != nullptr;
}

bool read_line(OutlineLibrary& library, std::string_view keyword, SourceWords words)
{
    if (keyword == "outline")
        return begin_outline(library, words);
    if (keyword == "like")
        return copy_outline(library, words);
    // A shape line has a number where a pad line names its style, so read_pads turns it down
    // without touching the record, and it is then tried as a shape.
    return !library.empty() && (read_pads(library.back(), keyword, words) ||
                                read_source_shape(library.back().graphics, silk_size_index, keyword, words));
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
